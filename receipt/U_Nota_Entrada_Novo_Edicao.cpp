// The list's note row as the detail form saves it: the header's checks before the post and
// what follows a successful one.
#include "receipt/U_Nota_Entrada_Novo.h"

#include "receipt/U_Nota_Entrada_Detalhe_Novo.h"

#include "core/config_routines.h"
#include "core/lookup_routines.h"
#include "core/module_query.h"
#include "core/nota_entrada_lista.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/message_box.h"

namespace {

void Recusa(const std::string& Texto, TMsgDlgType Tipo = mtError) {
  if (ModoMultiCTe) throw Exception(Texto);
  MessageDlg(Texto, Tipo, {mbOK});
  Abort();
}

void Advertencia(const std::string& Texto) {
  if (ModoMultiCTe) throw Exception(Texto);
  MessageDlg(Texto, mtWarning, {mbOK});
  Abort();
}

std::string Texto(TDataSet& d, const char* campo) {
  TField* f = d.FindField(campo);
  return f ? Trim(f->AsString()) : std::string();
}

double Valor(TDataSet& d, const char* campo) {
  TField* f = d.FindField(campo);
  return f && !f->IsNull() ? f->AsFloat() : 0;
}

}  // namespace

void TF_Nota_Entrada_Novo::Q_Nota_EntradaBeforePost(TDataSet& DataSet) {
  TF_Nota_Entrada_Detalhe_Novo* detalhe = TF_Nota_Entrada_Detalhe_Novo::InstanciaAtual();
  const bool inserindo = DataSet.State() == dsInsert;

  // 1. Notes of the accounting API are kept by their own maintenance.
  if (!DataSet.FieldByName("IMPORTACAO_ZENTROVA_API").IsNull())
    Recusa("Esse Documento foi importado pela API Contábil e não pode ser Reaberto! Para manutenção utilizar o "
           "cadastro de Manutenção Nota Entrada! ");
  // 2. A key the tax authority cancelled or does not know.
  if (detalhe) {
    const std::string erro = Trim(detalhe->ErroChaveAcessoSefaz);
    const std::string chaveAcesso = Texto(DataSet, "CHAVE_ACESSO_NFE");
    if ((erro == "CANCELADA" || erro == "NÃO LOCALIZADA") && !chaveAcesso.empty())
      Recusa("Não é permitido gravar essa Nota com a Chave de acesso " + chaveAcesso +
             " pois ela se encontra com a situação " + erro + ", na SEFAZ! Por favor,verifique! ");
    // 4. The partner.
    if (Trim(detalhe->DBEdit1->Text()).empty())
      Recusa("Informe o " + detalhe->LabelFornecedor->Caption() + " para prosseguir com o cadastro da Nota de Entrada");
  }
  // 5. A possible duplicate (the document of an import fixed these values).
  if (!NotaImportadaXML) {
    const bool temFornecedor = Valor(DataSet, "CODIGO_FORNECEDOR") != 0;
    std::unique_ptr<TQuery> q = NovaConsulta(
        std::string("SELECT /*PRG #1754*/ COUNT(*) QTD FROM NORVA_MAT.NOTA_ENTRADA\n"
                    " WHERE SEQUENCIAL_NOTA_ENTRADA <> :SEQUENCIAL_NOTA_ENTRADA AND CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                    "   AND CODIGO_FORNECEDOR IS ") +
        (temFornecedor ? "NOT NULL" : "NULL") +
        "\n   AND NVL(CODIGO_FORNECEDOR, CODIGO_CLIENTE) = :PARCEIRO AND NOTA_ENTRADA = :NOTA_ENTRADA\n"
        "   AND SERIE = :SERIE AND UPPER(ESPECIE) = UPPER(:ESPECIE) AND ORIGEM = :ORIGEM" +
        (DataSet.FieldByName("ID_PROPRIEDADE_RURAL").IsNull() ? "" : "\n   AND ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL"));
    q->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(Valor(DataSet, "SEQUENCIAL_NOTA_ENTRADA"));
    q->ParamByName("CODIGO_EMPRESA").SetAsFloat(Valor(DataSet, "CODIGO_EMPRESA"));
    q->ParamByName("PARCEIRO").SetAsFloat(temFornecedor ? Valor(DataSet, "CODIGO_FORNECEDOR") : Valor(DataSet, "CODIGO_CLIENTE"));
    q->ParamByName("NOTA_ENTRADA").SetAsFloat(Valor(DataSet, "NOTA_ENTRADA"));
    q->ParamByName("SERIE").SetAsString(DataSet.FieldByName("SERIE").AsString());
    q->ParamByName("ESPECIE").SetAsString(DataSet.FieldByName("ESPECIE").AsString());
    q->ParamByName("ORIGEM").SetAsString(DataSet.FieldByName("ORIGEM").AsString());
    if (!DataSet.FieldByName("ID_PROPRIEDADE_RURAL").IsNull())
      q->ParamByName("ID_PROPRIEDADE_RURAL").SetAsFloat(Valor(DataSet, "ID_PROPRIEDADE_RURAL"));
    q->Open();
    if (q->FieldByName("QTD").AsInteger() > 0 && !ModoMultiCTe &&
        MessageDlg("Já existe uma Nota Fiscal lançada com os dados informados, divergindo apenas caracteres em "
                   "maiúsculo ou minúsculo no campo \"Espécie\".\rDeseja realmente gravar essa Nota Fiscal?",
                   mtConfirmation, {mbYes, mbNo}) != mrYes)
      Abort();
  }
  // 6. Inactive entities.
  struct Parceiro {
    const char* codigo;
    const char* nome;
    const char* tabela;
    const char* mensagem;
  };
  static const Parceiro parceiros[] = {
      {"CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR", "NORVA_MAT.FORNECEDOR",
       "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
      {"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "NORVA_FIN.CLIENTE",
       "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
      {"SEQUENCIAL_TRANSPORTADORA", "RAZAO_SOCIAL", "NORVA_VEN.TRANSPORTADORA",
       "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
      {"CODIGO_FUNCIONARIO", "NOME", "NORVA_RH.FUNCIONARIO",
       "Atenção! Esse Solicitante encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
  };
  for (const Parceiro& p : parceiros) {
    if (Valor(DataSet, p.codigo) == 0 || Texto(DataSet, p.nome).empty()) continue;
    const Variant entidade = BuscaCampo(p.tabela, "ID_ENTIDADE", p.codigo, "", DataSet.FieldByName(p.codigo).Value());
    if (!entidade.IsNull() && EntidadeAtiva(entidade.AsFloat()) == 0) Recusa(p.mensagem);
  }
  const bool reabrir = detalhe && detalhe->b_conferir_nota->Caption() == "&Reabrir Nota";
  // 7. The document model.
  if (!reabrir && !NotaImportadaXML && Texto(DataSet, "CODIGO_MODELO_DOCUMENTO").empty()) {
    if (detalhe) detalhe->PageControl1->SetActivePage(detalhe->TabSheetDados);
    Recusa("É necessário informar o Modelo do Documento na Aba Dados! ");
  }
  // 8. The category and the supplier.
  std::unique_ptr<TParams> categoria = BuscaCampos(
      "NORVA_MAT.CATEGORIA_NOTA_ENTRADA",
      "NVL(DEVOLUCAO, 0) DEVOLUCAO, NVL(ATIVA, 0) ATIVA, NVL(IMPRIME_NOTA_DEVOLUCAO, 0) IMPRIME_NOTA_DEVOLUCAO, "
      "NVL(NOTA_COMPLEMENTO, 0) NOTA_COMPLEMENTO, NVL(UTILIZA_PERMISSAO_USUARIO, 0) UTILIZA_PERMISSAO_USUARIO",
      "SEQUENCIAL_CATEGORIA_ENTRADA", "", DataSet.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value());
  if (categoria) {
    if (categoria->ParamByName("DEVOLUCAO").AsFloat() != 1) {
      std::unique_ptr<TQuery> f = NovaConsulta(
          "SELECT /*PRG #1754*/ codigo_fornecedor, Razao_Social, UF , forma_calculo_difal  FROM NORVA_MAT.Fornecedor\n"
          "WHERE (CODIGO_FORNECEDOR = :cgc) AND NVL(SITUACAO, 'A') = 'A' ");
      f->ParamByName("cgc").SetAsString(DataSet.FieldByName("CODIGO_FORNECEDOR").AsString());
      f->Open();
      if (f->IsEmpty()) {
        if (detalhe && detalhe->Visible() && detalhe->DBEdit1->CanFocus()) detalhe->DBEdit1->SetFocus();
        Recusa("Fornecedor inexistente ou inativo!");
      }
      if (!Trim(f->FieldByName("forma_calculo_difal").AsString()).empty() && DataSet.FindField("FORMA_CALCULO_DIFAL"))
        DataSet.FieldByName("FORMA_CALCULO_DIFAL").SetAsString(f->FieldByName("forma_calculo_difal").AsString());
    }
    if (categoria->ParamByName("ATIVA").AsFloat() == 0 && inserindo) Recusa("Categoria informada não está ativa!");
  }
  // 11. A complement of itself.
  if (Valor(DataSet, "NOTA_COMPLEMENTO") == Valor(DataSet, "NOTA_ENTRADA") &&
      DataSet.FieldByName("SERIE").AsString() == DataSet.FieldByName("SERIE_COMPLEMENTO").AsString())
    Advertencia("O N° da NF(" + DataSet.FieldByName("NOTA_ENTRADA").AsString() + "/" +
                DataSet.FieldByName("SERIE").AsString() + ") não pode ser igual ao N° da NF Complementar(" +
                DataSet.FieldByName("NOTA_COMPLEMENTO").AsString() + "/" +
                DataSet.FieldByName("SERIE_COMPLEMENTO").AsString() + ")");
  // 13. The origin of a new return note.
  if (inserindo && categoria && categoria->ParamByName("DEVOLUCAO").AsFloat() == 1)
    DataSet.FieldByName("ORIGEM").SetAsString(categoria->ParamByName("IMPRIME_NOTA_DEVOLUCAO").AsFloat() == 1 ? "D" : "M");
  // 17. A complementary return note closes only with its origin note.
  if (categoria && categoria->ParamByName("NOTA_COMPLEMENTO").AsFloat() == 1 &&
      categoria->ParamByName("DEVOLUCAO").AsFloat() == 1 && DataSet.FieldByName("SITUACAO").AsString() == "F" &&
      DataSet.FieldByName("SITUACAO").OldValue().AsString() != "F") {
    std::unique_ptr<TQuery> q = NovaConsulta(
        "SELECT /*PRG #1754*/ 1 FROM NORVA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = :NOTA_COMPLEMENTO\n"
        "   AND SERIE = :SERIE_COMPLEMENTO AND NVL(CODIGO_CLIENTE, CODIGO_FORNECEDOR) = :CODIGO_CLIENTE");
    q->ParamByName("NOTA_COMPLEMENTO").SetAsFloat(Valor(DataSet, "NOTA_COMPLEMENTO"));
    q->ParamByName("SERIE_COMPLEMENTO").SetAsString(DataSet.FieldByName("SERIE_COMPLEMENTO").AsString());
    q->ParamByName("CODIGO_CLIENTE").SetAsFloat(Valor(DataSet, "CODIGO_CLIENTE"));
    q->Open();
    if (q->IsEmpty())
      Advertencia("A categoria Informada (" + Texto(DataSet, "NOME_CATEGORIA") +
                  ") é do tipo \"Nota de Complemento\" e necessita da NF de Origem. \rA NF informada (" +
                  DataSet.FieldByName("NOTA_COMPLEMENTO").AsString() + "-" +
                  DataSet.FieldByName("SERIE_COMPLEMENTO").AsString() + ") não existe.");
  }
  // 19. A cancelled NF-e cancels the note.
  if (!DataSet.FieldByName("ID_NOTA_FISCAL").IsNull()) {
    const Variant situacaoNfe = BuscaCampo("NORVA_NFE.NOTA_FISCAL", "SITUACAO", "ID_NOTA_FISCAL", "",
                                           DataSet.FieldByName("ID_NOTA_FISCAL").Value());
    if (situacaoNfe.AsString() == "C" && DataSet.FieldByName("SITUACAO").AsString() != "C")
      DataSet.FieldByName("SITUACAO").SetAsString("C");
  }
  // 22. A negative total.
  if (Valor(DataSet, "VALOR_TOTAL") < 0)
    Recusa("O valor total não pode ser negativo! Por favor, verifique se já foi informado o valor total dos Produtos ou "
           "dos Serviços ou se o valor do desconto não está deixando o total da nota com valor Negativo!",
           mtWarning);
  // 25. The category's permission.
  {
    std::unique_ptr<TQuery> q = NovaConsulta(
        "SELECT /*PRG #1754*/ 1 FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA C\n"
        " WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA AND NVL(C.ATIVA, 0) = 1\n"
        "   AND (NVL(C.UTILIZA_PERMISSAO_USUARIO, 0) = 0\n"
        "        OR EXISTS (SELECT 1 FROM NORVA_MAT.CATEGORIA_ENTRADA_USUARIO U\n"
        "                    WHERE U.SEQUENCIAL_CATEGORIA_ENTRADA = C.SEQUENCIAL_CATEGORIA_ENTRADA\n"
        "                      AND UPPER(U.USERNAME) = USER))");
    q->ParamByName("CATEGORIA").SetAsFloat(Valor(DataSet, "SEQUENCIAL_CATEGORIA_ENTRADA"));
    q->Open();
    if (q->IsEmpty()) Recusa("Usuário não possui permissão para a Categoria escolhida! Por favor, verifique!");
  }
}

void TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterPost(TDataSet& DataSet) {
  if (TF_Nota_Entrada_Detalhe_Novo* detalhe = TF_Nota_Entrada_Detalhe_Novo::InstanciaAtual()) {
    if (!DataSet.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").IsNull()) detalhe->DBEdit3->SetEnabled(false);
    if (!DataSet.FieldByName("CODIGO_EMPRESA").IsNull()) detalhe->DBEdit2->SetEnabled(false);
  }
  // A closed note that the firm does not print closes its occurrence report, in the save's
  // transaction.
  if (DataSet.FieldByName("DESCRICAO_SITUACAO").AsString() == "FECHADA" && Valor(DataSet, "IMPRIME_NOTA") == 0 &&
      !DataSet.FieldByName("ID_BOLETIM_OCORRENCIA_DEV").IsNull()) {
    std::unique_ptr<TQuery> q = NovaConsulta("UPDATE /*PRG #1753*/ norva_ven.boletim_ocorrencia_dev\n"
                                             "SET situacao = 'I'\n"
                                             "WHERE id_boletim_ocorrencia_dev = :id_boletim_ocorrencia_dev");
    q->ParamByName("id_boletim_ocorrencia_dev").SetAsFloat(Valor(DataSet, "ID_BOLETIM_OCORRENCIA_DEV"));
    q->ExecSQL();
  }
}
