// The correction letters of an NF-e: only an authorised NF-e opens them.
#include "notas_fixture.h"

#include "sister_receipt/U_CartaCorrecaoEletronica.h"

#include "core/call_registry.h"
#include "platform/base/exceptions.h"

namespace {

using CartasCorrecaoTest = NotasIrmaTest;

TEST_F(CartasCorrecaoTest, AnNfeThatIsNotAuthorisedIsRefusedAndTheCallerStops) {
  ComponentPtr<TF_CartaCorrecaoEletronica> cartas = MakeComponent<TF_CartaCorrecaoEletronica>(nullptr);
  int qtde = -1;
  ui.ExpectMessage("Somente é possível gerar carta de correção eletrônica para NFe Autorizada!")
      .WithCaption("Atenção")
      .OfType(mtWarning);
  EXPECT_THROW(cartas->gerenciarCCE(97301, qtde), EAbort);
  EXPECT_EQ(qtde, -1);
  ui.Verify();

  // The authorised one goes on and counts the demo's two letters.
  ui.ExpectMessage(std::string(MensagemFuncaoIndisponivel));
  cartas->gerenciarCCE(89001, qtde);
  EXPECT_EQ(qtde, 2);
}

}  // namespace
