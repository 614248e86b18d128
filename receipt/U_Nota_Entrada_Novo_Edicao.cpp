// The list's note row as the detail form saves it: the header's checks before the post and
// what follows a successful one.
#include "receipt/U_Nota_Entrada_Novo.h"

#include "receipt/U_Nota_Entrada_Detalhe_Novo.h"

#include "core/access_key.h"
#include "core/config_routines.h"
#include "core/lookup_routines.h"
#include "core/module_query.h"
#include "core/nota_entrada_lista.h"
#include "core/rotinas_tela.h"
#include "core/text_routines.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"
#include "platform/ui/message_box.h"

#include <cmath>
#include <optional>

namespace {

// A series or model read as a whole number; none when it is not one.
std::optional<long long> InteiroDoTexto(const std::string& texto) {
  // Surrounding blanks are dropped first, so " 001 " reads as 1; blank text, a sign, a decimal
  // point or a letter gives no number.
  const std::string t = Trim(texto);
  // Eighteen digits is the longest text that always fits a long long, so std::stoll below cannot
  // overflow.
  if (t.empty() || t.size() > 18) return std::nullopt;
  for (char c : t)
    if (c < '0' || c > '9') return std::nullopt;
  return std::stoll(t);
}

// A refusal that brings the "&Dados" tab forward and focuses the field it names.
void RecusaNoCampo(TF_Nota_Entrada_Detalhe_Novo* detalhe, TWinControl* campo, const std::string& Texto,
                   TMsgDlgType Tipo) {
  // The tab is passed whenever the form exists, but the field only while the form is visible.
  // Callers count on this not returning: step 10 dereferences its series right after a refusal.
  Recusa(Texto, {.Tipo = Tipo,
                 .Foco = detalhe && detalhe->Visible() ? campo : nullptr,
                 .Aba = detalhe ? detalhe->TabSheetDados : nullptr});
}

// A TDateTime counts days in its whole part and the time in its fraction, so 45000.75 (18:00)
// becomes 45000 and two moments of one day compare equal.
TDateTime Dia(TDateTime valor) { return std::floor(valor); }

}  // namespace

// Runs the numbered checks in order, and an exception from one of them stops the post. Several
// steps also write to the row (FORMA_CALCULO_DIFAL, CHAVE_ACESSO_NFE, ORIGEM, SITUACAO,
// NOTA_ENTRADA, DATA_ENTRADA), so moving a step changes which values the later ones see. The
// detail form may be absent: each use of it is guarded, and the checks that need its controls are
// then skipped.
void TF_Nota_Entrada_Novo::Q_Nota_EntradaBeforePost(TDataSet& DataSet) {
  TF_Nota_Entrada_Detalhe_Novo* detalhe = TF_Nota_Entrada_Detalhe_Novo::InstanciaAtual();
  // Taken once at the start; steps 8, 13, 20 and 27 use it to tell a new note from an edited one.
  const bool inserindo = DataSet.State() == dsInsert;

  // 1. Notes of the accounting API are kept by their own maintenance.
  if (!DataSet.FieldByName("IMPORTACAO_ZENTROVA_API").IsNull())
    Recusa(
        "Esse Documento foi importado pela API Contábil e não pode ser Reaberto! Para manutenção utilizar o "
        "cadastro de Manutenção Nota Entrada! ");
  // 2. A key the tax authority cancelled or does not know.
  if (detalhe) {
    // The status must match one of the two texts exactly, accent and capitals included, and it
    // only blocks the save while the row still holds a key.
    const std::string erro = Trim(detalhe->ErroChaveAcessoSefaz);
    const std::string chaveAcesso = Trim(Texto(DataSet, "CHAVE_ACESSO_NFE"));
    if ((erro == "CANCELADA" || erro == "NÃO LOCALIZADA") && !chaveAcesso.empty())
      Recusa("Não é permitido gravar essa Nota com a Chave de acesso " + chaveAcesso +
             " pois ela se encontra com a situação " + erro + ", na SEFAZ! Por favor,verifique! ");
    // 3. The series of a rural producer's NF-e.
    if (detalhe->vNFE_Produtor_Rural == "1" && !Vazio(DataSet, "SERIE")) {
      // Both limits are allowed: 920 and 969 pass, 919 and 970 are refused. An empty series never
      // gets here, and one that is not a whole number throws instead of being compared.
      const std::optional<long long> serie = InteiroDoTexto(Texto(DataSet, "SERIE"));
      if (!serie) throw Exception("'" + Trim(Texto(DataSet, "SERIE")) + "' não é um valor inteiro válido");
      if (*serie < 920 || *serie > 969)
        Recusa(
            "Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)! Por favor, verifique "
            "configuração nos Parametros Comerciais, aba Faturamento!");
    }
    // 4. The partner.
    if (Trim(detalhe->DBEdit1->Text()).empty())
      Recusa("Informe o " + detalhe->LabelFornecedor->Caption() + " para prosseguir com o cadastro da Nota de Entrada");
  }
  // 5. A possible duplicate (the document of an import fixed these values).
  if (!NotaImportadaXML) {
    // Decides both the NULL test in the SQL and the code bound to PARCEIRO. Without that test,
    // supplier 15 and customer 15 would count as the same partner, because the NVL merges both
    // columns.
    const bool temFornecedor = Num(DataSet, "CODIGO_FORNECEDOR") != 0;
    std::unique_ptr<TQuery> q = NovaConsulta(
        std::string("SELECT /*PRG #1754*/ COUNT(*) QTD FROM NORVA_MAT.NOTA_ENTRADA\n"
                    " WHERE SEQUENCIAL_NOTA_ENTRADA <> :SEQUENCIAL_NOTA_ENTRADA AND CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                    "   AND CODIGO_FORNECEDOR IS ") +
        (temFornecedor ? "NOT NULL" : "NULL") +
        "\n   AND NVL(CODIGO_FORNECEDOR, CODIGO_CLIENTE) = :PARCEIRO AND NOTA_ENTRADA = :NOTA_ENTRADA\n"
        "   AND SERIE = :SERIE AND UPPER(ESPECIE) = UPPER(:ESPECIE) AND ORIGEM = :ORIGEM" +
        (DataSet.FieldByName("ID_PROPRIEDADE_RURAL").IsNull()
             ? ""
             : "\n   AND ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL"));
    // Leaves the row's own record out of the count, so saving an existing note again does not
    // report it as its own duplicate.
    q->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(Num(DataSet, "SEQUENCIAL_NOTA_ENTRADA"));
    q->ParamByName("CODIGO_EMPRESA").SetAsFloat(Num(DataSet, "CODIGO_EMPRESA"));
    q->ParamByName("PARCEIRO")
        .SetAsFloat(temFornecedor ? Num(DataSet, "CODIGO_FORNECEDOR") : Num(DataSet, "CODIGO_CLIENTE"));
    q->ParamByName("NOTA_ENTRADA").SetAsFloat(Num(DataSet, "NOTA_ENTRADA"));
    q->ParamByName("SERIE").SetAsString(DataSet.FieldByName("SERIE").AsString());
    // Compared in upper case on both sides, so "nf" and "NF" count as the same kind of document.
    q->ParamByName("ESPECIE").SetAsString(DataSet.FieldByName("ESPECIE").AsString());
    q->ParamByName("ORIGEM").SetAsString(DataSet.FieldByName("ORIGEM").AsString());
    // The parameter exists only when the clause was added to the SQL above, so both places must
    // keep the same condition.
    if (!DataSet.FieldByName("ID_PROPRIEDADE_RURAL").IsNull())
      q->ParamByName("ID_PROPRIEDADE_RURAL").SetAsFloat(Num(DataSet, "ID_PROPRIEDADE_RURAL"));
    q->Open();
    // A duplicate is a question and not a refusal: any answer but yes aborts the save. With no
    // user to ask, the dialog is skipped and the save goes on.
    if (q->FieldByName("QTD").AsInteger() > 0 && !SemInteracao() &&
        MessageDlg("Já existe uma Nota Fiscal lançada com os dados informados, divergindo apenas caracteres em "
                   "maiúsculo ou minúsculo no campo \"Espécie\".\rDeseja realmente gravar essa Nota Fiscal?",
                   mtConfirmation, {mbYes, mbNo}) != mrYes)
      Abort();
  }
  // 6. Inactive entities.
  struct Parceiro {
    // Serves twice, as the field read from the note and as the key column of the table below, so
    // the two must share one name.
    const char* codigo;
    // Field of the note with the partner's name; when it is blank the partner is not checked.
    const char* nome;
    const char* tabela;
    const char* mensagem;
  };
  // The order of the rows decides which message comes out when more than one partner is inactive,
  // since the first refusal ends the loop.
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
    // A note seldom fills all four partners, so those with a zero code are passed over.
    if (Num(DataSet, p.codigo) == 0 || Vazio(DataSet, p.nome)) continue;
    // Goes from the partner's own table to its ID_ENTIDADE, because the active state is kept per
    // entity. A partner with no entity linked is accepted.
    const Variant entidade = BuscaCampo(p.tabela, "ID_ENTIDADE", p.codigo, "", DataSet.FieldByName(p.codigo).Value());
    if (!entidade.IsNull() && EntidadeAtiva(entidade.AsFloat()) == 0) Recusa(p.mensagem);
  }
  // The state is read from the button's caption, so changing that text, even its ampersand, would
  // bring back steps 7, 26 and 27 for a note being reopened. Without the form it is false.
  const bool reabrir = detalhe && detalhe->b_conferir_nota->Caption() == "&Reabrir Nota";
  // 7. The document model.
  if (!reabrir && !NotaImportadaXML && Vazio(DataSet, "CODIGO_MODELO_DOCUMENTO")) {
    // Done before the refusal because nothing after Recusa runs; the user finds the tab with the
    // missing model already open.
    if (detalhe) detalhe->PageControl1->SetActivePage(detalhe->TabSheetDados);
    Recusa("É necessário informar o Modelo do Documento na Aba Dados! ");
  }
  // 8. The category and the supplier.
  std::unique_ptr<TParams> categoria = BuscaCampos(
      "NORVA_MAT.CATEGORIA_NOTA_ENTRADA",
      "NVL(DEVOLUCAO, 0) DEVOLUCAO, NVL(ATIVA, 0) ATIVA, NVL(IMPRIME_NOTA_DEVOLUCAO, 0) IMPRIME_NOTA_DEVOLUCAO, "
      "NVL(NOTA_COMPLEMENTO, 0) NOTA_COMPLEMENTO, NVL(UTILIZA_PERMISSAO_USUARIO, 0) UTILIZA_PERMISSAO_USUARIO",
      "SEQUENCIAL_CATEGORIA_ENTRADA", "", DataSet.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value());
  // The lookup may bring no category, so this step and steps 13, 17 and 20 test the pointer before
  // reading a flag.
  if (categoria) {
    // Only a category that is not a return demands a supplier; a return skips this lookup and the
    // copy of FORMA_CALCULO_DIFAL with it.
    if (categoria->ParamByName("DEVOLUCAO").AsFloat() != 1) {
      std::unique_ptr<TQuery> f = NovaConsulta(
          "SELECT /*PRG #1754*/ codigo_fornecedor, Razao_Social, UF , forma_calculo_difal  FROM NORVA_MAT.Fornecedor\n"
          "WHERE (CODIGO_FORNECEDOR = :cgc) AND NVL(SITUACAO, 'A') = 'A' ");
      // The query treats a supplier whose SITUACAO is null as active, so an empty result means the
      // code is unknown or the status is something other than 'A'.
      f->ParamByName("cgc").SetAsString(DataSet.FieldByName("CODIGO_FORNECEDOR").AsString());
      f->Open();
      if (f->IsEmpty()) {
        // The focus moves only if the form is visible and the control can take it, and before the
        // refusal ends the method.
        if (detalhe && detalhe->Visible() && detalhe->DBEdit1->CanFocus()) detalhe->DBEdit1->SetFocus();
        Recusa("Fornecedor inexistente ou inativo!");
      }
      // A supplier with its own calculation form replaces the note's value on each save; a blank
      // one leaves the note alone. FindField comes first because the dataset may lack this field.
      if (!Trim(f->FieldByName("forma_calculo_difal").AsString()).empty() && DataSet.FindField("FORMA_CALCULO_DIFAL"))
        DataSet.FieldByName("FORMA_CALCULO_DIFAL").SetAsString(f->FieldByName("forma_calculo_difal").AsString());
    }
    if (categoria->ParamByName("ATIVA").AsFloat() == 0 && inserindo) Recusa("Categoria informada não está ativa!");
  }
  // 9. Who issued the document (a rural property's own number first), and the company it is
  // addressed to.
  std::string documentoEmitente;
  // The outcome, documentoEmitente, is what step 10 compares the access key with.
  if (!Vazio(DataSet, "ID_PROPRIEDADE_RURAL")) {
    // The NVL chain takes the first number found: the property's CNPJ, then the PECUARISTA row's
    // CPF_CNPJ or CNPJ as POSSUI_CNPJ says, then the digits of the entity's document. The left
    // joins keep the property's row even when it has no PECUARISTA or entity.
    std::unique_ptr<TQuery> q = NovaConsulta(
        "SELECT /*PRG #1754*/ NVL(PR.CNPJ_PROPRIEDADE,\n"
        "       NVL(CASE WHEN NVL(PE.POSSUI_CNPJ, 0) = 0 THEN PE.CPF_CNPJ ELSE PE.CNPJ END,\n"
        "           NORVA.SO_NUMERO(EN.CPF_CNPJ))) DOCUMENTO\n"
        "  FROM NORVA_PEC.PROPRIEDADE_RURAL PR\n"
        "  LEFT JOIN NORVA_PEC.PECUARISTA PE ON PE.CODIGO_PECUARISTA = PR.CODIGO_PECUARISTA\n"
        "  LEFT JOIN NORVA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = PE.ID_ENTIDADE\n"
        " WHERE PR.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL");
    q->ParamByName("ID_PROPRIEDADE_RURAL").SetAsFloat(Num(DataSet, "ID_PROPRIEDADE_RURAL"));
    q->Open();
    // If the property is not found the number stays empty and goes to the key check that way.
    if (!q->IsEmpty()) documentoEmitente = q->FieldByName("DOCUMENTO").AsString();
  } else {
    // The same test as in step 5 picks the side: a supplier code other than zero means the
    // supplier's document, otherwise the customer's.
    documentoEmitente = Num(DataSet, "CODIGO_FORNECEDOR") != 0 ? Trim(Texto(DataSet, "CGC_FORNECEDOR"))
                                                               : Trim(Texto(DataSet, "CGC_CLIENTE"));
  }
  std::string documentoEmpresa;
  // With no company selected, or none found, documentoEmpresa stays empty; otherwise it is cut
  // down to its digits.
  if (EmpresaSelecionada() != 0) {
    const Variant cgc = BuscaCampo("NORVA_FIS.EMPRESA", "CGC", "CODIGO_EMPRESA", "", Variant(EmpresaSelecionada()));
    if (!cgc.IsNull()) documentoEmpresa = ApenasDigitos(cgc.AsString());
  }
  // 10. The access key of an electronic model (an import's document fixed it).
  if (!NotaImportadaXML) {
    // The answer picks between two opposite duties: an electronic model must have a valid key,
    // while for the rest a filled key is removed from the row.
    if (verificaModeloEletronico()) {
      TWinControl* campoChave = detalhe ? detalhe->DBEdit_ChaveAcessoNFe : nullptr;
      if (Vazio(DataSet, "CHAVE_ACESSO_NFE"))
        RecusaNoCampo(detalhe, campoChave,
                      "Para o Modelo de Documento Digitado é Obrigatório Informar a Chave de Acesso!", mtWarning);
      // Must have a value before the key check further down, which dereferences it.
      const std::optional<long long> serie = InteiroDoTexto(Texto(DataSet, "SERIE"));
      if (!serie)
        RecusaNoCampo(detalhe, detalhe ? detalhe->DBEdit5 : nullptr,
                      "Para Documento Eletrônico é Permitido Apenas Série Numérica, Por Favor Verifique!", mtWarning);
      const std::string uf = Trim(Texto(DataSet, "UF_CLIENTE_FORNECEDOR"));
      // The key check needs the numeric agency code of the partner's state, so both a state
      // missing from the table and a state without that code stop the save, each with its own
      // message.
      std::unique_ptr<TQuery> e =
          NovaConsulta("SELECT /*PRG #1754*/ CODIGO_ORGAO_SEFAZ FROM NORVA_MAT.ESTADO WHERE UF = :UF");
      e->ParamByName("UF").SetAsString(uf);
      e->Open();
      if (e->IsEmpty())
        Recusa("Estado (" + uf +
                   ") Informado no Cadastro do fornecedor, Não Informado no Cadastro de Estado, Por Favor "
                   "Verifique o Cadastro!",
               {.Tipo = mtWarning});
      // A code of zero is treated as not filled in.
      const int orgao = static_cast<int>(Num(*e, "CODIGO_ORGAO_SEFAZ"));
      if (orgao == 0)
        Recusa("É Necessário informar o Código do Orgão Sefaz para o Estado " + uf +
                   ", Esse Código deve ser informado no Cadastro de estado!",
               {.Tipo = mtWarning});
      // Gives back an empty string for a good key, otherwise the message to show. A model that is
      // not a whole number goes in as 0: "55" is passed as 55, but "1B" as 0.
      const std::string erro = ValidaChaveAcesso(
          Trim(Texto(DataSet, "CHAVE_ACESSO_NFE")), orgao, documentoEmitente, Num(DataSet, "DATA_EMISSAO"),
          static_cast<int>(InteiroDoTexto(Texto(DataSet, "CODIGO_MODELO_DOCUMENTO")).value_or(0)),
          static_cast<int>(*serie), static_cast<int>(Num(DataSet, "NOTA_ENTRADA")), documentoEmpresa);
      if (!erro.empty()) RecusaNoCampo(detalhe, detalhe ? detalhe->DBEdit_ChaveAcessoNFe : nullptr, erro, mtWarning);
    } else if (!DataSet.FieldByName("CHAVE_ACESSO_NFE").IsNull()) {
      // Keeps a key typed under an earlier model from being saved with one that has none.
      DataSet.FieldByName("CHAVE_ACESSO_NFE").Clear();
    }
  }
  // 11. A complement of itself.
  if (Num(DataSet, "NOTA_COMPLEMENTO") == Num(DataSet, "NOTA_ENTRADA") &&
      DataSet.FieldByName("SERIE").AsString() == DataSet.FieldByName("SERIE_COMPLEMENTO").AsString())
    Recusa("O N° da NF(" + DataSet.FieldByName("NOTA_ENTRADA").AsString() + "/" +
               DataSet.FieldByName("SERIE").AsString() + ") não pode ser igual ao N° da NF Complementar(" +
               DataSet.FieldByName("NOTA_COMPLEMENTO").AsString() + "/" +
               DataSet.FieldByName("SERIE_COMPLEMENTO").AsString() + ")",
           {.Tipo = mtWarning});
  // 12. Orders issued after the note.
  if (BuscaCampo("NORVA_MAT.CATEGORIA_NOTA_ENTRADA", "NVL(VALIDAR_EMISSAO_ORDEM_COMPRA, 0)",
                 "SEQUENCIAL_CATEGORIA_ENTRADA", "", DataSet.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value())
          .AsFloat() == 1) {
    // Reached only when the category asks for this check. One order with a later issue date is
    // enough to refuse the note.
    std::unique_ptr<TQuery> q = NovaConsulta(
        "SELECT /*PRG #1754*/ COUNT(*) QTD FROM NORVA_MAT.V_ORDEM_COMPRA_ENTREGUE\n"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND DATA_EMISSAO > :DATA_EMISSAO");
    q->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(Num(DataSet, "SEQUENCIAL_NOTA_ENTRADA"));
    q->ParamByName("DATA_EMISSAO").SetValue(DataSet.FieldByName("DATA_EMISSAO").Value());
    q->Open();
    if (q->FieldByName("QTD").AsInteger() > 0)
      Recusa("ATENÇÃO: Há orden(s) de compra(s) com a emissão maior que a emissão da nota !");
  }
  // 13. The origin of a new return note.
  if (inserindo && categoria && categoria->ParamByName("DEVOLUCAO").AsFloat() == 1)
    DataSet.FieldByName("ORIGEM").SetAsString(categoria->ParamByName("IMPRIME_NOTA_DEVOLUCAO").AsFloat() == 1 ? "D"
                                                                                                              : "M");
  // 17. A complementary return note closes only with its origin note.
  if (categoria && categoria->ParamByName("NOTA_COMPLEMENTO").AsFloat() == 1 &&
      categoria->ParamByName("DEVOLUCAO").AsFloat() == 1 && DataSet.FieldByName("SITUACAO").AsString() == "F" &&
      DataSet.FieldByName("SITUACAO").OldValue().AsString() != "F") {
    // Asked only on the save that turns SITUACAO into "F", since the old value must differ; a note
    // already closed is not tested again. The SELECT brings a constant because only the existence
    // of the origin note matters.
    std::unique_ptr<TQuery> q = NovaConsulta(
        "SELECT /*PRG #1754*/ 1 FROM NORVA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = :NOTA_COMPLEMENTO\n"
        "   AND SERIE = :SERIE_COMPLEMENTO AND NVL(CODIGO_CLIENTE, CODIGO_FORNECEDOR) = :CODIGO_CLIENTE");
    q->ParamByName("NOTA_COMPLEMENTO").SetAsFloat(Num(DataSet, "NOTA_COMPLEMENTO"));
    q->ParamByName("SERIE_COMPLEMENTO").SetAsString(DataSet.FieldByName("SERIE_COMPLEMENTO").AsString());
    // The SQL puts the customer first in its NVL, the reverse of step 5, and matches it with this
    // note's customer.
    q->ParamByName("CODIGO_CLIENTE").SetAsFloat(Num(DataSet, "CODIGO_CLIENTE"));
    q->Open();
    if (q->IsEmpty())
      Recusa("A categoria Informada (" + Trim(Texto(DataSet, "NOME_CATEGORIA")) +
                 ") é do tipo \"Nota de Complemento\" e necessita da NF de Origem. \rA NF informada (" +
                 DataSet.FieldByName("NOTA_COMPLEMENTO").AsString() + "-" +
                 DataSet.FieldByName("SERIE_COMPLEMENTO").AsString() + ") não existe.",
             {.Tipo = mtWarning});
  }
  // 19. A cancelled NF-e cancels the note.
  if (!DataSet.FieldByName("ID_NOTA_FISCAL").IsNull()) {
    // This step refuses nothing: the save goes on with the status changed, so a note being closed
    // here ends up as "C" if its NF-e is cancelled.
    const Variant situacaoNfe = BuscaCampo("NORVA_NFE.NOTA_FISCAL", "SITUACAO", "ID_NOTA_FISCAL", "",
                                           DataSet.FieldByName("ID_NOTA_FISCAL").Value());
    if (situacaoNfe.AsString() == "C" && DataSet.FieldByName("SITUACAO").AsString() != "C")
      DataSet.FieldByName("SITUACAO").SetAsString("C");
  }
  // 20. The number of a note the firm issues itself.
  if (inserindo && Num(DataSet, "IMPRIME_NOTA") == 1 && detalhe) {
    // A return comes first, so a return of a rural producer still numbers as "DS"; "NEP" is used
    // only when the category is not a return.
    const std::string tipo = categoria && categoria->ParamByName("DEVOLUCAO").AsFloat() == 1 ? "DS"
                             : detalhe->vNFE_Produtor_Rural == "1"                           ? "NEP"
                                                                                             : "NE";
    TQuery& numero = detalhe->Q_NumeroNFe;
    // Open does nothing on a query that is already open, so without this Close the number of the
    // previous run, for other parameters, would be read again.
    numero.Close();
    numero.ParamByName("CODIGO_EMPRESA").SetAsFloat(Num(DataSet, "CODIGO_EMPRESA"));
    numero.ParamByName("TIPO_NOTA").SetAsString(tipo);
    numero.Open();
    // Replaces whatever number the row held. It happens only on insert, so editing keeps the
    // number given here, and step 26 already searches by the new one.
    DataSet.FieldByName("NOTA_ENTRADA").SetAsFloat(numero.FieldByName("NUMERO_NOTA").AsFloat());
  }
  // 21. Livestock orders.
  if (detalhe && detalhe->valida_ordem_compra_animais && Num(DataSet, "EXIGE_ORDEM_COMPRA_ANIMAIS") == 1) {
    // Comes before the test so that the list is opened for this check; a single row in it
    // satisfies the category.
    detalhe->AbreOrdensCompraAnimais();
    if (detalhe->qryOrdCompAnimais.IsEmpty())
      Recusa("A Categoria informada exige que seja informada ao menos uma ordem de compra de animais!!");
  }
  // 22. A negative total.
  if (Num(DataSet, "VALOR_TOTAL") < 0)
    Recusa(
        "O valor total não pode ser negativo! Por favor, verifique se já foi informado o valor total dos Produtos ou "
        "dos Serviços ou se o valor do desconto não está deixando o total da nota com valor Negativo!",
        {.Tipo = mtWarning});
  // 24. The contract instalment falls due after the entry.
  if (detalhe && detalhe->contrato_despesa == 1 && !DataSet.FieldByName("ID_CONTRATO").IsNull() &&
      !DataSet.FieldByName("VENCIMENTO_PARCELA").IsNull() &&
      Num(DataSet, "VENCIMENTO_PARCELA") < Num(DataSet, "DATA_ENTRADA"))
    Recusa(
        "Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do título do "
        "contrato!");
  // 25. The category's permission.
  {
    // Brings a row only for an active category that either does not use permissions or lists the
    // connected database user, which Oracle's USER gives in upper case for ordinary accounts. The
    // same row carries the flag for step 26.
    std::unique_ptr<TQuery> q = NovaConsulta(
        "SELECT /*PRG #1754*/ NVL(C.POSSUI_RECEPCAO_FISICA, 0) POSSUI_RECEPCAO_FISICA\n"
        "  FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA C\n"
        " WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA AND NVL(C.ATIVA, 0) = 1\n"
        "   AND (NVL(C.UTILIZA_PERMISSAO_USUARIO, 0) = 0\n"
        "        OR EXISTS (SELECT 1 FROM NORVA_MAT.CATEGORIA_ENTRADA_USUARIO U\n"
        "                    WHERE U.SEQUENCIAL_CATEGORIA_ENTRADA = C.SEQUENCIAL_CATEGORIA_ENTRADA\n"
        "                      AND UPPER(U.USERNAME) = USER))");
    q->ParamByName("CATEGORIA").SetAsFloat(Num(DataSet, "SEQUENCIAL_CATEGORIA_ENTRADA"));
    q->Open();
    if (q->IsEmpty()) Recusa("Usuário não possui permissão para a Categoria escolhida! Por favor, verifique!");
    // 26. The entry date of goods received at the gate.
    if (!reabrir && q->FieldByName("POSSUI_RECEPCAO_FISICA").AsInteger() == 1) {
      // A note may have several receptions; the ORDER BY makes the one with the lowest
      // ID_RECEPCAO_PRODUTO the one compared, since only the first row is read.
      std::unique_ptr<TQuery> r = NovaConsulta(
          "SELECT /*PRG #1754*/ R.ID_RECEPCAO_PRODUTO, R.DATA_RECEPCAO FROM NORVA_VEN.RECEPCAO_PRODUTO R\n"
          "  JOIN NORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE\n"
          " WHERE R.NUMERO_NOTA_ENTRADA = :NUMERO AND R.SERIE = :SERIE AND R.CODIGO_EMPRESA = :EMPRESA\n"
          "   AND E.CODIGO_ENTIDADE = :FORNECEDOR AND R.TIPO_DOCUMENTO = 'N'\n"
          " ORDER BY R.ID_RECEPCAO_PRODUTO");
      r->ParamByName("NUMERO").SetAsFloat(Num(DataSet, "NOTA_ENTRADA"));
      r->ParamByName("SERIE").SetAsString(DataSet.FieldByName("SERIE").AsString());
      r->ParamByName("EMPRESA").SetAsFloat(Num(DataSet, "CODIGO_EMPRESA"));
      r->ParamByName("FORNECEDOR").SetAsFloat(Num(DataSet, "CODIGO_FORNECEDOR"));
      r->Open();
      const TDateTime recepcao = Num(*r, "DATA_RECEPCAO");
      // Whole days are compared, so goods received at 10:30 (45000.4375) agree with an entry date
      // of 45000 and no question is asked.
      if (!r->IsEmpty() && Dia(recepcao) != Dia(Num(DataSet, "DATA_ENTRADA"))) {
        const std::string numero = r->FieldByName("ID_RECEPCAO_PRODUTO").AsString();
        const std::string data = FormatDateTime("dd/mm/yyyy", recepcao);
        // Changing the entry date would not cure this case, so it is refused without a question.
        // The time counts here: with a reception at 45000.6, an issue at 45000 passes and one at
        // 45001 does not.
        if (Num(DataSet, "DATA_EMISSAO") > recepcao)
          Recusa(
              "Atenção! Existem problemas com a Data Emissão e Entrada da Nota. A Data Emissão da Nota está maior "
              "que a Data da Recepção Física das mercadorias! Recepção Física no. " +
                  numero + " feita na data: " + data + "! Verifique!",
              {.Tipo = mtWarning});
        // Built before the test for a user because it serves both as the dialog's question and as
        // the exception's text.
        const std::string pergunta =
            "Atenção! A Data Entrada da Nota está diferente da Data da Recepção Física das "
            "mercadorias! Recepção Física no. " +
            numero + " feita na data: " + data + "! Deseja atualizar a Data Entrada da Nota? (S/N)";
        // Unattended, nobody answers yes.
        if (SemInteracao()) throw Exception(pergunta);
        // Any answer but yes gives up the whole save, not just the change of date.
        if (MessageDlg(pergunta, mtInformation, {mbYes, mbNo}) != mrYes) Abort();
        // Takes the reception's full value, time of day included; the post under way then writes
        // it.
        DataSet.FieldByName("DATA_ENTRADA").SetAsDateTime(recepcao);
      }
    }
  }
  // 27. Where a freight document's transport starts and ends.
  if (!reabrir) {
    // Compared as trimmed text, so "57" matches but "057" would not.
    const std::string modelo = Trim(Texto(DataSet, "CODIGO_MODELO_DOCUMENTO"));
    // The value before this edit, not the one about to be saved: a note being closed now is still
    // checked, while one that was already closed is left alone.
    const Variant antes = DataSet.FieldByName("SITUACAO").OldValue();
    const bool aberta = inserindo || antes.IsNull() || antes.AsString() != "F";
    if ((modelo == "57" || modelo == "63" || modelo == "67") && aberta) {
      // Origin is tested before destination, so a note lacking both reports the origin first.
      if (DataSet.FieldByName("ORIGEM_FRETE").IsNull())
        Recusa(
            "Atenção! Para os Modelos Documento 57, 63 e 67 é obrigatório informar o campo Município Origem. Por "
            "favor, verifique!");
      if (DataSet.FieldByName("DESTINO_FRETE").IsNull())
        Recusa(
            "Atenção! Para os Modelos Documento 57, 63 e 67 é obrigatório informar o campo Município Destino. Por "
            "favor, verifique!");
    }
  }
}

// Tells step 10 whether the note must carry an access key, by the ELETRONICO flag of its model.
bool TF_Nota_Entrada_Novo::verificaModeloEletronico() {
  TF_Nota_Entrada_Detalhe_Novo* detalhe = TF_Nota_Entrada_Detalhe_Novo::InstanciaAtual();
  // Without the form, or with the key box disabled, the answer is no whatever the model is, and
  // step 10 then takes its clearing branch.
  if (!detalhe || !detalhe->DBEdit_ChaveAcessoNFe->Enabled()) return false;
  // The model comes from Q_Nota_Entrada itself and not from a parameter, so that query must be on
  // the row being posted.
  return BuscaCampo("NORVA_FIS.MODELO_DOCUMENTO_EFD", "ELETRONICO", "ID_MODELO_DOCUMENTO_EFD", "",
                    Q_Nota_Entrada.FieldByName("ID_MODELO_DOCUMENTO_EFD").Value())
             .AsFloat() == 1;
}

// Runs once the row is written, so what it reads are the saved values, including those the checks
// before the post changed.
void TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterPost(TDataSet& DataSet) {
  if (TF_Nota_Entrada_Detalhe_Novo* detalhe = TF_Nota_Entrada_Detalhe_Novo::InstanciaAtual()) {
    // Each box is locked only once its own field has been saved with a value; an empty one stays
    // open to be filled later. Nothing in this method enables them again.
    if (!DataSet.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").IsNull()) detalhe->DBEdit3->SetEnabled(false);
    if (!DataSet.FieldByName("CODIGO_EMPRESA").IsNull()) detalhe->DBEdit2->SetEnabled(false);
  }
  // A closed note that the firm does not print closes its occurrence report, in the save's
  // transaction.
  if (DataSet.FieldByName("DESCRICAO_SITUACAO").AsString() == "FECHADA" && Num(DataSet, "IMPRIME_NOTA") == 0 &&
      !DataSet.FieldByName("ID_BOLETIM_OCORRENCIA_DEV").IsNull()) {
    // Later saves of the same closed note run this again, which only writes the same status over
    // itself.
    std::unique_ptr<TQuery> q = NovaConsulta(
        "UPDATE /*PRG #1753*/ norva_ven.boletim_ocorrencia_dev\n"
        "SET situacao = 'I'\n"
        "WHERE id_boletim_ocorrencia_dev = :id_boletim_ocorrencia_dev");
    q->ParamByName("id_boletim_ocorrencia_dev").SetAsFloat(Num(DataSet, "ID_BOLETIM_OCORRENCIA_DEV"));
    // ExecSQL and not Open, because an UPDATE brings no rows back.
    q->ExecSQL();
  }
}
