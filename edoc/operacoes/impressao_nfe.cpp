// The NF-e print helpers: the server's taxed-unit print option for the selection and whether a
// note's sales-order category makes documents without fiscal validity. The NF-e preview says
// the function is not available in this version and changes nothing.
#include "edoc/U_eDoc.h"

#include "core/rotinas_tela.h"
#include "core/session_routines.h"
#include "edoc/caminhos_edoc.h"
#include "platform/db/field_values.h"
#include "platform/ui/message_box.h"

namespace {

// Whether an item of the notes under key 1 is sold in a unit other than the one it is taxed in.
constexpr const char* kSqlUnidadeTributadaDiferente =
    "SELECT /*PRG #8215*/ COUNT(*) QUANTIDADE\n"
    "  FROM NORVA.CLAUSULA_IN CI\n"
    "  JOIN NORVA_NFE.ITEM_NOTA I ON I.ID_NOTA_FISCAL = CI.NUMERO\n"
    " WHERE CI.CHAVE = 1 AND I.UNIDADE_TRIBUTAVEL IS NOT NULL\n"
    "   AND COALESCE(I.UNIDADE_MEDIDA, ' ') <> I.UNIDADE_TRIBUTAVEL";

constexpr const char* kSqlNotaSemValidadeFiscal =
    "SELECT /*PRG #8215*/ COALESCE(MAX(CP.GERA_DOC_SEM_VALIDADE_FISCAL), 0) GERA_DOC_SEM_VALIDADE_FISCAL\n"
    "  FROM NORVA_MAT.NOTA_SAIDA NS\n"
    "  JOIN NORVA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    " WHERE NS.ID_NOTA_FISCAL = :ID_NOTA";

}  // namespace

void TF_eDoc::previewNFe() { MessageDlg(MensagemFuncaoIndisponivel, mtInformation, {mbOK}); }

void TF_eDoc::definirImpressaoUnidadeTributada(TQuery*) {
  const bool diferente = Inteiro(*Consulta(kSqlUnidadeTributadaDiferente), "QUANTIDADE") > 0;
  const std::string valor = diferente || NomeInstalacao() == "DROSTELBEEF" ? "1" : "0";
  validaException(Get(CaminhoEDoc("nfe/modo/unidadetributada", {{"valor", valor}})));
}

bool TF_eDoc::notaSemValidadeFiscal(double id_nota) {
  return Inteiro(*Consulta(kSqlNotaSemValidadeFiscal, {{"ID_NOTA", Variant(id_nota)}}),
                 "GERA_DOC_SEM_VALIDADE_FISCAL") == 1;
}
