#include "edoc/U_eDocObservacao.h"

#include "edoc/U_eDoc.h"

#include "core/rotinas_tela.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/ui/application.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

TF_eDocObservacao::TF_eDocObservacao(TComponent* AOwner) : TF_DetailGrid5(AOwner) {
  SetName("F_eDocObservacao");
  SetCaption("Observações");
  SetWidth(640);
  SetHeight(360);
  B_Grava->SetCaption("&Grava");
  B_Grava->SetHint("Gravar e fechar a tela");
  B_Novo->SetVisible(false);
  Label1 = Add<TLabel>(this, "Label1", {.Align = alTop, .Caption = "Observações"});
  DBMemo1 = Add<TDBMemo>(this, "DBMemo1",
                         {.Align = alClient, .DataSource = &Gerenciador().DS_Observacoes, .DataField = "OBSERVACOES"});
}

TF_eDoc& TF_eDocObservacao::Gerenciador() const {
  auto* gerenciador = dynamic_cast<TF_eDoc*>(F_eDoc.Get());
  if (!gerenciador) throw Exception("Gerenciador e-Doc não está aberto.");
  return *gerenciador;
}

void TF_eDocObservacao::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  TQuery& selecao = Gerenciador().Q_NFeSelecionada;
  DBMemo1->SetReadOnly(selecao.Active() && !selecao.IsEmpty() && Texto(selecao, "SITUACAO") == "C");
  DBMemo1->Deselect();
}

void TF_eDocObservacao::B_GravaClick(TObject*) {
  try {
    gravaObservacoes();
  } catch (...) {
    Close();
    throw;
  }
  Close();
}

void TF_eDocObservacao::gravaObservacoes() {
  const std::string tipo = Texto(Gerenciador().Q_Observacoes, "TIPO");
  if (tipo == "ne")
    gravarObservacaoEntrada(Gerenciador().selecionarNFe());
  else if (tipo == "ct")
    gravarObservacaoCTe(Gerenciador().selecionarCTe());
  else if (tipo == "mdf")
    gravarObservacaoMDFe();
  else
    gravarObservacaoSaida(Gerenciador().selecionarNFe());
}

namespace {
constexpr const char* kPerguntaNFe =
    "Atenção! Existe mais de uma NFe selecionada. Esta observação será aplicada em todas NFe´s selecionadas.\r"
    "Cofirma a operação?";
constexpr const char* kPerguntaCTe =
    "Atenção! Existe mais de uma CTe selecionada. Esta observação será aplicada em todas CTe´s selecionadas.\r"
    "Cofirma a operação?";
constexpr const char* kFalha = "Problemas ao gravar Observações!\r";
}  // namespace

void TF_eDocObservacao::gravarObservacaoEntrada(TQuery* Q_Notas) {
  gravar(Q_Notas, true, kPerguntaNFe,
         "UPDATE /*PRG #8107*/ NORVA_MAT.NOTA_ENTRADA SET OBSERVACOES_ADICIONAIS = :OBSERVACOES\n"
         " WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL",
         "ID_NOTA_FISCAL");
}

void TF_eDocObservacao::gravarObservacaoSaida(TQuery* Q_Notas) {
  gravar(Q_Notas, true, kPerguntaNFe,
         "UPDATE /*PRG #8107*/ NORVA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = :OBSERVACOES\n"
         " WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL",
         "ID_NOTA_FISCAL");
}

void TF_eDocObservacao::gravarObservacaoCTe(TQuery* Q_Notas) {
  gravar(Q_Notas, false, kPerguntaCTe,
         "UPDATE /*PRG #8107*/ NORVA_FIS.CTE SET OBSERVACOES_GERAIS = :OBSERVACOES WHERE ID_CTE = :ID_CTE", "ID_CTE");
}

// An MDF-e's text goes to that MDF-e only: the NF-e selection is not its document.
void TF_eDocObservacao::gravarObservacaoMDFe() {
  TDatabase& base = Gerenciador().Q_Observacoes.Database();
  try {
    GravaConfirmado(base, [&] {
      Executa("UPDATE /*PRG #8107*/ NORVA_FIS.MDFE SET INFORMACAO_COMPLEMENTAR = :OBSERVACOES WHERE ID_MDFE = :ID_MDFE",
              {{"OBSERVACOES", Variant(TextoObservacoes())},
               {"ID_MDFE", Gerenciador().Q_Observacoes.FieldByName("ID_MDFE").Value()}});
    });
  } catch (const std::exception& e) {
    throw Exception(kFalha + std::string(e.what()));
  }
}

void TF_eDocObservacao::gravar(TQuery* Q_Notas, bool irParaUltimo, const std::string& pergunta, const std::string& sql,
                               const std::string& campo) {
  TDatabase& base = Gerenciador().Q_Observacoes.Database();
  try {
    if (irParaUltimo) Q_Notas->Last();
    Q_Notas->First();
    if (Q_Notas->RecordCount() > 1 &&
        Application->MessageBox(pergunta, "Atenção", MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
      return;
    const std::string texto = TextoObservacoes();
    GravaConfirmado(base, [&] {
      for (; !Q_Notas->Eof(); Q_Notas->Next())
        Executa(sql, {{"OBSERVACOES", Variant(texto)}, {campo, Q_Notas->FieldByName(campo).Value()}});
    });
  } catch (const std::exception& e) {
    throw Exception(kFalha + std::string(e.what()));
  }
}

std::string TF_eDocObservacao::TextoObservacoes() {
  std::string texto;
  TMemoLines linhas = DBMemo1->Lines();
  for (int i = 0; i < linhas.Count(); ++i) texto += linhas[i] + "\r\n";
  return texto;
}

void MostraObservacoesEDoc(TF_eDoc& gerenciador) {
  ComponentPtr<TF_eDocObservacao> f = MakeComponent<TF_eDocObservacao>(&gerenciador);
  f->ShowModal();
}
