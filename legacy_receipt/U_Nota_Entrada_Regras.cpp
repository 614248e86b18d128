// The header rules of the older note list's Q_Nota_Entrada: the defaults of a new note,
// what follows a post, the delete guard and the checks before a post.
#include "legacy_receipt/U_Nota_Entrada.h"
#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"

#include "core/access_key.h"
#include "core/config_routines.h"
#include "core/lookup_routines.h"
#include "core/module_query.h"
#include "core/rotinas_tela.h"
#include "core/session_routines.h"
#include "core/text_routines.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"

#include <cmath>
#include <optional>
#include <set>

namespace {

// A TDateTime counts days, with the time as the fraction, so 45000.75 (six in the evening) becomes
// 45000, midnight of the same day.
TDateTime Dia(TDateTime valor) { return std::floor(valor); }

// A whole number read from a text; none when it is not one.
std::optional<long long> NumeroDoTexto(const std::string& texto) {
  const std::string t = Trim(texto);
  if (t.empty()) return std::nullopt;
  std::size_t usados = 0;
  try {
    // stoll stops at the first character it cannot use and reports how many it read: "12A" gives
    // 12 with usados 2 against a length of 3, so it is rejected. A leading sign is accepted.
    const long long n = std::stoll(t, &usados);
    if (usados != t.size()) return std::nullopt;
    return n;
  } catch (...) {
    // Text without leading digits and numbers too large for long long both throw; each counts as
    // no number.
    return std::nullopt;
  }
}

// A refusal that shows the "Dados" tab of the detail form and focuses one of its fields.
void RecusaNoCampo(TF_Nota_Entrada_Detalhe* detalhe, TWinControl* campo, const std::string& Mensagem,
                   TMsgDlgType Tipo) {
  // Without the detail form there is no field or tab to show, so only the message remains. Callers
  // read values such as *serie right after a refusal, so they depend on Recusa not returning.
  Recusa(Mensagem,
         {.Tipo = Tipo, .Foco = detalhe ? campo : nullptr, .Aba = detalhe ? detalhe->TabSheetDados : nullptr});
}

}  // namespace

// Fills the defaults the later rules read. The order matters in two places: the company must be
// known before its data is queried, and the country before the series is chosen.
void TF_Nota_Entrada::Q_Nota_EntradaAfterInsert(TDataSet& DataSet) {
  DataSet.FieldByName("TIPO_FRETE").SetAsString("C");
  {
    std::unique_ptr<TQuery> sequencia;
    // The key is taken at insert time, before any post, so the checks can use it on a new note.
    // Oracle does not give sequence numbers back, so a cancelled insert leaves a gap.
    TQuery* q = AbreConsulta(sequencia, "SELECT NORVA_MAT.SQ_NOTA_ENTRADA.NEXTVAL SEQUENCIAL FROM DUAL ");
    DataSet.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(q->FieldByName("SEQUENCIAL").AsFloat());
  }
  if (!Q_Empresa.Active()) Q_Empresa.Open();
  int empresa = EmpresaSelecionada();
  // Zero means that the list is not limited to one company; the session's company is used instead.
  if (empresa == 0) empresa = static_cast<int>(EmpresaAtual().AsInteger());
  DataSet.FieldByName("CODIGO_EMPRESA").SetAsInteger(empresa);
  auto q = NovaConsulta(
      "SELECT E.RAZAO_SOCIAL, E.UF, P.CODIGO_PAIS FROM NORVA_FIS.EMPRESA E, NORVA_FIS.PAIS P\n"
      " WHERE E.ID_PAIS = P.ID_PAIS AND E.CODIGO_EMPRESA = :CODIGO_EMPRESA");
  q->ParamByName("CODIGO_EMPRESA").SetAsInteger(empresa);
  q->Open();
  // The inner join yields no row for a company without a country, and then these fields stay as
  // they were.
  if (!q->IsEmpty()) {
    DataSet.FieldByName("RAZAO_SOCIAL_EMPRESA").SetAsString(q->FieldByName("RAZAO_SOCIAL").AsString());
    DataSet.FieldByName("UF_EMPRESA").SetAsString(q->FieldByName("UF").AsString());
    DataSet.FieldByName("CODIGO_PAIS").SetValue(q->FieldByName("CODIGO_PAIS").Value());
  }
  // Relies on the country set just above; for other countries the series is left for the user to
  // fill in.
  if (DataSet.FieldByName("CODIGO_PAIS").AsInteger() == 598) DataSet.FieldByName("SERIE").SetAsString("A");
  DataSet.FieldByName("CONFERIDA").SetAsString("N");
  // The server's clock is used rather than the workstation's, and the time is dropped so the entry
  // date is a plain day.
  DataSet.FieldByName("DATA_ENTRADA").SetAsDateTime(Dia(DataHoraServidor()));
  DataSet.FieldByName("SENHA").SetAsFloat(ProximaSequencia("Norva_Mat.SQ_Senha_Nota"));
  // Zero rather than null, because a null in an SQL sum makes the whole sum null.
  for (const char* campo :
       {"SUBSTITUICAO_ICMS", "FRETE", "DESCONTOS", "DESPESAS_ACESSORIAS", "VALOR_IPI", "VALOR_SERVICO"})
    DataSet.FieldByName(campo).SetAsFloat(0);
  DataSet.FieldByName("SITUACAO").SetAsString("A");
  DataSet.FieldByName("DESCRICAO_SITUACAO").SetAsString("ABERTA");
  // VerificaComplementoEOrdens may replace this with "D" for a new return note.
  DataSet.FieldByName("ORIGEM").SetAsString("M");
  DataSet.FieldByName("TRANSFERENCIA").SetAsInteger(0);
  DataSet.FieldByName("CODIGO_INDICE").SetAsInteger(1);
  DataSet.FieldByName("IMPORTADA").SetAsInteger(0);
  DataSet.FieldByName("TIPO_DOCUMENTOS_RELACIONADOS").SetAsString("NE");
  DataSet.FieldByName("RATEIO_MANUAL").SetAsInteger(0);
  DataSet.FieldByName("VOUCHER").SetAsInteger(0);
  DataSet.FieldByName("VOUCHER_UTILIZADO").SetAsInteger(0);
}

// Once a post has stored a category or a company, the matching edit and its search button are
// locked in the open detail form, so neither can be changed there afterwards. Without that form
// only the occurrence update below applies.
void TF_Nota_Entrada::Q_Nota_EntradaAfterPost(TDataSet& DataSet) {
  if (F_Nota_Entrada_Detalhe && !DataSet.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").IsNull()) {
    F_Nota_Entrada_Detalhe->DBEdit28->SetEnabled(false);
    F_Nota_Entrada_Detalhe->DBEdit28->SetColor(clMenu);
    F_Nota_Entrada_Detalhe->b_categoria->SetEnabled(false);
  }
  if (F_Nota_Entrada_Detalhe && !DataSet.FieldByName("CODIGO_EMPRESA").IsNull()) {
    F_Nota_Entrada_Detalhe->DBEdit5->SetEnabled(false);
    F_Nota_Entrada_Detalhe->DBEdit5->SetColor(clMenu);
    F_Nota_Entrada_Detalhe->b_empresa->SetEnabled(false);
  }
  // Applies to a closed note that the firm does not print and that is tied to a return occurrence.
  // It runs again on each later post of such a note, which does no harm because it sets the same
  // value.
  if (Texto(DataSet, "DESCRICAO_SITUACAO") == "FECHADA" && DataSet.FieldByName("IMPRIME_NOTA").AsInteger() == 0 &&
      !DataSet.FieldByName("ID_BOLETIM_OCORRENCIA_DEV").IsNull()) {
    auto q = NovaConsulta(
        "UPDATE /*PRG #1753*/ norva_ven.boletim_ocorrencia_dev\nSET situacao = 'I'\n"
        "WHERE id_boletim_ocorrencia_dev = :id_boletim_ocorrencia_dev");
    q->ParamByName("id_boletim_ocorrencia_dev").SetAsFloat(DataSet.FieldByName("ID_BOLETIM_OCORRENCIA_DEV").AsFloat());
    q->ExecSQL();
  }
}

// The refusal has to interrupt the delete, since nothing after it prevents the row from going.
// COUNT always yields one row, so the result is read without testing for an empty query.
void TF_Nota_Entrada::Q_Nota_EntradaBeforeDelete(TDataSet& DataSet) {
  auto q = NovaConsulta(
      "SELECT /*PRG #1753*/ COUNT(*) QTD FROM NORVA_MAT.ORDEM_COMPRA_ENTREGUE"
      " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA");
  q->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(DataSet.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat());
  q->Open();
  if (q->FieldByName("QTD").AsInteger() > 0)
    Recusa(
        "NÃO FOI POSSÍVEL EXCLUIR A NOTA PORQUE POSSUI ORDEM DE COMPRA. EXCLUA A ORDEM DE COMPRA ANTES DE "
        "EXCLUIR A NOTA",
        {.Tipo = mtError});
}

// True only if the detail form is open, its key box is enabled and the document model is flagged
// as electronic. The result has a side effect further on: when it is false, VerificaChaveAcesso
// clears the access key.
bool TF_Nota_Entrada::verificaModeloEletronico() {
  if (!F_Nota_Entrada_Detalhe || !F_Nota_Entrada_Detalhe->DBEdit_ChaveAcessoNFe->Enabled()) return false;
  const Variant eletronico = BuscaCampo("NORVA_FIS.MODELO_DOCUMENTO_EFD", "ELETRONICO", "ID_MODELO_DOCUMENTO_EFD", "",
                                        Q_Nota_Entrada.FieldByName("ID_MODELO_DOCUMENTO_EFD").Value());
  return !eletronico.IsNull() && eletronico.AsFloat() == 1;
}

// Follows complement references back to the first note of the chain. NF is a working copy: each
// pass looks for the note whose number and series are the current one's complement. If 300
// complements 200 and 200 complements 100, the passes find 200, then 100, and 100 is returned once
// its own reference matches nothing.
TRetornoNFOrigem TF_Nota_Entrada::BuscaNFOrigem(TRetornoNFOrigem NF) {
  auto q = NovaConsulta(
      "SELECT /*PRG #1753*/ N.CODIGO_EMPRESA, N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.SERIE, N.NOTA_COMPLEMENTO,\n"
      "       N.SERIE_COMPLEMENTO, NVL(T.DEVOLUCAO, 0) DEVOLUCAO,\n"
      "       CASE WHEN NVL(T.DEVOLUCAO, 0) = 0 THEN N.CODIGO_FORNECEDOR ELSE N.CODIGO_CLIENTE END COD_CLI_FOR\n"
      "  FROM NORVA_MAT.NOTA_ENTRADA N, NORVA_MAT.CATEGORIA_NOTA_ENTRADA T\n"
      " WHERE T.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
      "   AND N.CODIGO_EMPRESA = :CODIGO_EMPRESA AND N.NOTA_ENTRADA = :NOTA_ENTRADA AND N.SERIE = :SERIE\n"
      "   AND ((:DEVOLUCAO = 0 AND N.CODIGO_FORNECEDOR = :COD_CLI_FOR)\n"
      "        OR (:DEVOLUCAO <> 0 AND N.CODIGO_CLIENTE = :COD_CLI_FOR))\n"
      " ORDER BY N.SEQUENCIAL_NOTA_ENTRADA");
  // Seeded with the starting note, so a reference leading back to it ends the walk as any other
  // repeat does.
  std::set<double> visitadas{NF.sequencial_nota_entrada};
  for (;;) {
    q->Close();
    q->ParamByName("CODIGO_EMPRESA").SetAsInteger(NF.codigo_empresa);
    // The complement reference of the current note becomes the number searched for; this is the
    // step back along the chain.
    q->ParamByName("NOTA_ENTRADA").SetAsFloat(NF.Nota_Complemento);
    q->ParamByName("SERIE").SetAsString(NF.Serie_Complemento);
    q->ParamByName("DEVOLUCAO").SetAsInteger(NF.devolucao);
    // The partner is a supplier or a client depending on DEVOLUCAO, so both parameters have to
    // come from the same note.
    q->ParamByName("COD_CLI_FOR").SetAsFloat(NF.cod_cli_for);
    q->Open();
    // No further origin: the result is the last note found, or the unchanged argument if the first
    // pass already fails.
    if (q->IsEmpty()) return NF;
    const double chave = q->FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat();
    if (!visitadas.insert(chave).second) return NF;  // a cycle: the last new note reached
    // The fields are all replaced together, because the next pass takes company, partner, type and
    // complement reference from here.
    NF.codigo_empresa = static_cast<int>(q->FieldByName("CODIGO_EMPRESA").AsInteger());
    NF.sequencial_nota_entrada = chave;
    NF.Nota_Entrada = q->FieldByName("NOTA_ENTRADA").AsFloat();
    NF.Serie = q->FieldByName("SERIE").AsString();
    NF.Nota_Complemento = q->FieldByName("NOTA_COMPLEMENTO").AsFloat();
    NF.Serie_Complemento = q->FieldByName("SERIE_COMPLEMENTO").AsString();
    NF.cod_cli_for = q->FieldByName("COD_CLI_FOR").AsFloat();
    NF.devolucao = static_cast<int>(q->FieldByName("DEVOLUCAO").AsInteger());
  }
}

namespace {

// The checks before a note is saved, in their order, over what they all read: the list that
// saves it, its row, the detail form when it is open and the row's keys.
struct TGravacaoNota {
  // The references tie the object to one BeforePost call; it must not outlive the list or the
  // dataset.
  TF_Nota_Entrada& lista;
  TDataSet& DataSet;
  // Null when the detail form is closed. Posts can happen without it, so each check tests the
  // pointer before using it.
  TF_Nota_Entrada_Detalhe* const detalhe;
  const bool inserindo;
  // Taken from the caption of the detail form's button. It relaxes the checks of the document
  // model, the physical reception date and the freight towns.
  const bool reabrir;
  // Key, company and category are copied before the first check, so they keep their starting
  // values while the checks change other fields of the row.
  const double chave;
  const int empresa;
  const Variant categoria;
  bool exigeOrdemAnimais = false;  // read with the reception, checked with the livestock orders

  // Reads one column of the note's category; the result may be null, so callers go through Um or
  // test it themselves.
  Variant Categoria(const std::string& coluna) const {
    return BuscaCampo("NORVA_MAT.CATEGORIA_NOTA_ENTRADA", coluna, "SEQUENCIAL_CATEGORIA_ENTRADA", "", categoria);
  }
  // A flag is set only when it is exactly 1; null counts as not set.
  static bool Um(const Variant& v) { return !v.IsNull() && v.AsFloat() == 1; }

  void RecusaDocumentoBloqueado();
  void ConfirmaDocumentoRepetido();
  void RecusaParceiroInativo();
  void VerificaModeloECategoria();
  void VerificaChaveAcesso();
  void VerificaComplementoEOrdens();
  void VerificaRecepcao();
  void VerificaPlanoContas();
  void VerificaOrigemDevolucao();
  void TravaNumeracaoPropria();
  void AcompanhaNfeCancelada();
  void NumeraNotaImpressa();
  void VerificaOrdensAnimaisETotal();
  void VerificaTimbrado();
  void VerificaVencimentoContrato();
  void VerificaPermissaoERecepcaoFisica();
  void VerificaMunicipiosFrete();
};

// Gathers the refusals that need no query, so a document that cannot be saved anyway is stopped
// before the database is asked. Three of the four depend on the detail form and are skipped when
// it is closed.
void TGravacaoNota::RecusaDocumentoBloqueado() {
  // 1. Documents of the accounting API are kept elsewhere.
  if (!DataSet.FieldByName("IMPORTACAO_ZENTROVA_API").IsNull())
    Recusa(
        "Esse Documento foi importado pela API Contábil e não pode ser Reaberto! Para manutenção utilizar o "
        "cadastro de Manutenção Nota Entrada! ",
        {.Tipo = mtError});

  // 2. A key the tax authority cancelled or does not know.
  if (detalhe) {
    // The status comes from the detail form's last query of the key. It blocks only while the row
    // still has a key, so removing the key lifts this refusal.
    const std::string situacaoSefaz = Trim(detalhe->ErroChaveAcessoSefaz);
    if ((situacaoSefaz == "CANCELADA" || situacaoSefaz == "NÃO LOCALIZADA") && !Vazio(DataSet, "CHAVE_ACESSO_NFE"))
      Recusa("Não é permitido gravar essa Nota com a Chave de acesso " + Trim(Texto(DataSet, "CHAVE_ACESSO_NFE")) +
                 " pois ela se encontra com a situação " + situacaoSefaz + ", na SEFAZ! Por favor,verifique! ",
             {.Tipo = mtError});
  }

  // 3. Series of a rural producer's NF-e.
  if (detalhe && detalhe->vNFE_Produtor_Rural == "1" && !Vazio(DataSet, "SERIE")) {
    // The series has to be a number before its range can be tested.
    const auto serie = NumeroDoTexto(Texto(DataSet, "SERIE"));
    if (!serie) throw Exception("'" + Texto(DataSet, "SERIE") + "' não é um valor inteiro válido");
    // Both ends are allowed: 920 and 969 pass, 919 and 970 are refused.
    if (*serie < 920 || *serie > 969)
      Recusa(
          "Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)! Por favor, verifique "
          "configuração nos Parametros Comerciais, aba Faturamento!",
          {.Tipo = mtError});
  }

  // 4. The partner.
  if (detalhe && Trim(detalhe->DBEdit1->Text()).empty())
    Recusa("Informe o " + detalhe->Label1->Caption() + " para prosseguir com o cadastro da Nota de Entrada",
           {.Tipo = mtError});
}

// Counts other notes with the same company, partner, number, series, kind and origin. Unlike the
// neighbouring checks it does not forbid the save: the user may confirm the repeated document.
void TGravacaoNota::ConfirmaDocumentoRepetido() {
  // 5. The same document typed before, perhaps with another case of its kind.
  {
    // A supplier code of 0 counts as none; the client is then the partner compared.
    const bool comFornecedor =
        !DataSet.FieldByName("CODIGO_FORNECEDOR").IsNull() && DataSet.FieldByName("CODIGO_FORNECEDOR").AsFloat() != 0;
    const bool comPropriedade = !DataSet.FieldByName("ID_PROPRIEDADE_RURAL").IsNull();
    // The text is put together from fixed pieces and the values go in as parameters. The two
    // conditional pieces must agree with the parameters filled in below.
    auto q =
        NovaConsulta(std::string("SELECT /*PRG #1753*/ COUNT(*) QTD FROM NORVA_MAT.NOTA_ENTRADA\n"
                                 " WHERE SEQUENCIAL_NOTA_ENTRADA <> :SEQUENCIAL_NOTA_ENTRADA\n"
                                 "   AND CODIGO_EMPRESA = :CODIGO_EMPRESA\n") +
                     (comFornecedor ? "   AND CODIGO_FORNECEDOR IS NOT NULL\n" : "   AND CODIGO_FORNECEDOR IS NULL\n") +
                     "   AND NVL(CODIGO_FORNECEDOR, CODIGO_CLIENTE) = :PARCEIRO\n"
                     "   AND NOTA_ENTRADA = :NOTA_ENTRADA AND SERIE = :SERIE\n"
                     "   AND UPPER(ESPECIE) = UPPER(:ESPECIE) AND ORIGEM = :ORIGEM" +
                     (comPropriedade ? "\n   AND ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL" : ""));
    // Leaves the note itself out of the count; otherwise saving a stored note again would always
    // find a duplicate.
    q->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(chave);
    q->ParamByName("CODIGO_EMPRESA").SetAsInteger(empresa);
    q->ParamByName("PARCEIRO")
        .SetValue(DataSet.FieldByName(comFornecedor ? "CODIGO_FORNECEDOR" : "CODIGO_CLIENTE").Value());
    q->ParamByName("NOTA_ENTRADA").SetValue(DataSet.FieldByName("NOTA_ENTRADA").Value());
    q->ParamByName("SERIE").SetAsString(Texto(DataSet, "SERIE"));
    q->ParamByName("ESPECIE").SetAsString(Texto(DataSet, "ESPECIE"));
    q->ParamByName("ORIGEM").SetAsString(Texto(DataSet, "ORIGEM"));
    // The parameter exists only when the text above included the property, so it is set under the
    // same condition.
    if (comPropriedade)
      q->ParamByName("ID_PROPRIEDADE_RURAL").SetAsFloat(DataSet.FieldByName("ID_PROPRIEDADE_RURAL").AsFloat());
    q->Open();
    if (q->FieldByName("QTD").AsInteger() > 0 &&
        MessageDlg("Já existe uma Nota Fiscal lançada com os dados informados, divergindo apenas caracteres em "
                   "maiúsculo ou minúsculo no campo \"Espécie\".\rDeseja realmente gravar essa Nota Fiscal?",
                   mtConfirmation, {mbYes, mbNo}) != mrYes)
      Abort();
  }
}

// Runs the same test for supplier, client, carrier and requester from one table, so another
// partner needs only a new entry. The first inactive one stops the save.
void TGravacaoNota::RecusaParceiroInativo() {
  // 6. Partners whose entity was switched off.
  {
    struct Parceiro {
      // Serves twice: as the field of the note and as the key column of the partner's own table,
      // so the name must match in both.
      const char* codigo;
      const char* nome;
      const char* tabela;
      const char* mensagem;
    };
    static constexpr Parceiro parceiros[] = {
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
      const TField& codigo = DataSet.FieldByName(p.codigo);
      // A partner counts as given only with a code other than 0 and a name; otherwise there is
      // nothing to test.
      if (codigo.IsNull() || codigo.AsFloat() == 0 || Vazio(DataSet, p.nome)) continue;
      const Variant entidade = BuscaCampo(p.tabela, "ID_ENTIDADE", p.codigo, "", codigo.Value());
      // A partner without a linked entity is asked about as entity 0.
      if (EntidadeAtiva(entidade.IsNull() ? 0 : entidade.AsFloat()) == 0) Recusa(p.mensagem, {.Tipo = mtError});
    }
  }
}

// The model is required except when a note is being reopened. The category then decides whether a
// supplier is needed: a return note skips that test because its partner is a client.
void TGravacaoNota::VerificaModeloECategoria() {
  // 7. The document model.
  if (!reabrir && Vazio(DataSet, "CODIGO_MODELO_DOCUMENTO"))
    RecusaNoCampo(detalhe, detalhe ? detalhe->DBEdtModeloDocumento : nullptr,
                  "É necessário informar o Modelo do Documento na Aba Dados! ", mtError);

  // 8. Category and supplier.
  {
    auto q = NovaConsulta(
        "SELECT /*PRG #1754*/ DEVOLUCAO, EXIGE_ORDEM_COMPRA_ANIMAIS, ATIVA\n"
        "  FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA");
    q->ParamByName("CATEGORIA").SetValue(categoria);
    q->Open();
    // An unknown category skips both tests here and is refused later by
    // VerificaPermissaoERecepcaoFisica, whose query then finds no row.
    if (!q->IsEmpty()) {
      if (q->FieldByName("DEVOLUCAO").AsInteger() != 1) {
        auto f = NovaConsulta(
            "SELECT /*PRG #1754*/ codigo_fornecedor, Razao_Social, UF , forma_calculo_difal  FROM "
            "NORVA_MAT.Fornecedor\nWHERE (CODIGO_FORNECEDOR = :cgc) AND SITUACAO = 'A' ");
        f->ParamByName("cgc").SetAsString(Texto(DataSet, "CODIGO_FORNECEDOR"));
        f->Open();
        if (f->IsEmpty()) {
          MessageDlg("Fornecedor inexistente ou inativo!", mtError, {mbOK});
          // The focus moves only if the form is visible and the box can take it, since focusing a
          // hidden control raises an error in the VCL. Abort follows, so the user is left at the
          // supplier.
          if (detalhe && detalhe->Visible() && detalhe->DBEdit1->CanFocus()) detalhe->DBEdit1->SetFocus();
          Abort();
        }
        // The supplier's method of calculation overwrites the note's only when it is filled in; a
        // blank one keeps the value already there.
        if (!Trim(f->FieldByName("forma_calculo_difal").AsString()).empty())
          DataSet.FieldByName("FORMA_CALCULO_DIFAL").SetAsString(f->FieldByName("forma_calculo_difal").AsString());
      }
      // Tested only for new notes; a null ATIVA is let through at this point.
      if (!q->FieldByName("ATIVA").IsNull() && q->FieldByName("ATIVA").AsInteger() == 0 && inserindo)
        Recusa("Categoria informada não está ativa!", {.Tipo = mtError});
    }
  }
}

// First collects the issuer's and the company's documents, then, for an electronic model, checks
// the key against them and the note's own data. The simpler checks come first because each one
// secures an argument of ValidaChaveAcesso.
void TGravacaoNota::VerificaChaveAcesso() {
  // 9. Who issued the document, and the company it is addressed to.
  std::string documentoEmitente;
  // A rural property takes precedence over supplier and client. Its document is the first one
  // filled in: the property's CNPJ, then the rancher's CNPJ or CPF, then the digits of the linked
  // entity's document.
  if (!Vazio(DataSet, "ID_PROPRIEDADE_RURAL")) {
    auto q = NovaConsulta(
        "SELECT /*PRG #1754*/ NVL(PR.CNPJ_PROPRIEDADE,\n"
        "       NVL(CASE WHEN NVL(PE.POSSUI_CNPJ, 0) = 0 THEN PE.CPF_CNPJ ELSE PE.CNPJ END,\n"
        "           NORVA.SO_NUMERO(EN.CPF_CNPJ))) DOCUMENTO\n"
        "  FROM NORVA_PEC.PROPRIEDADE_RURAL PR\n"
        "  LEFT JOIN NORVA_PEC.PECUARISTA PE ON PE.CODIGO_PECUARISTA = PR.CODIGO_PECUARISTA\n"
        "  LEFT JOIN NORVA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = PE.ID_ENTIDADE\n"
        " WHERE PR.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL");
    q->ParamByName("ID_PROPRIEDADE_RURAL").SetAsFloat(DataSet.FieldByName("ID_PROPRIEDADE_RURAL").AsFloat());
    q->Open();
    if (!q->IsEmpty()) documentoEmitente = q->FieldByName("DOCUMENTO").AsString();
  } else {
    // Without a supplier the client is the issuer, as in a return.
    documentoEmitente =
        Vazio(DataSet, "CODIGO_FORNECEDOR") ? Texto(DataSet, "CGC_CLIENTE") : Texto(DataSet, "CGC_FORNECEDOR");
  }
  std::string documentoEmpresa;
  // If the list is not limited to one company, the document stays empty and the key is validated
  // without a company to compare.
  if (lista.EmpresaSelecionada() != 0) {
    const Variant cgc =
        BuscaCampo("NORVA_FIS.EMPRESA", "CGC", "CODIGO_EMPRESA", "", Variant(lista.EmpresaSelecionada()));
    documentoEmpresa = cgc.IsNull() ? "" : ApenasDigitos(cgc.AsString());
  }

  // 10. The access key of an electronic document.
  if (lista.verificaModeloEletronico()) {
    // The focus target for refusals about the key; null when the detail form is closed, which
    // RecusaNoCampo accepts.
    TWinControl* campoChave = detalhe ? detalhe->DBEdit_ChaveAcessoNFe : nullptr;
    if (Vazio(DataSet, "CHAVE_ACESSO_NFE"))
      RecusaNoCampo(detalhe, campoChave,
                    "Para o Modelo de Documento Digitado é Obrigatório Informar a Chave de Acesso!", mtWarning);
    const auto serie = NumeroDoTexto(Texto(DataSet, "SERIE"));
    // Has to stop here for a text such as "A1", because *serie is read further down.
    if (!serie)
      RecusaNoCampo(detalhe, detalhe ? detalhe->DBEdit3 : nullptr,
                    "Para Documento Eletrônico é Permitido Apenas Série Numérica, Por Favor Verifique!", mtWarning);
    const std::string uf = Texto(DataSet, "UF_CLIENTE_FORNECEDOR");
    auto e = NovaConsulta("SELECT /*PRG #1754*/ codigo_orgao_sefaz FROM NORVA_MAT.ESTADO WHERE UF = :UF");
    e->ParamByName("UF").SetAsString(uf);
    e->Open();
    // The state comes from the partner's data, so a missing one points to the registers rather
    // than to the note; hence no field is focused.
    if (e->IsEmpty())
      Recusa("Estado (" + uf +
                 ") Informado no Cadastro do fornecedor, Não Informado no Cadastro de Estado, Por Favor "
                 "Verifique o Cadastro!",
             {.Tipo = mtWarning});
    // A null code becomes 0, so an empty and a zero authority code end in the same refusal.
    const int orgao = e->FieldByName("codigo_orgao_sefaz").IsNull()
                          ? 0
                          : static_cast<int>(e->FieldByName("codigo_orgao_sefaz").AsInteger());
    if (orgao == 0)
      Recusa("É Necessário informar o Código do Orgão Sefaz para o Estado " + uf +
                 ", Esse Código deve ser informado no Cadastro de estado!",
             {.Tipo = mtWarning});
    // An empty text means the key is accepted; otherwise the returned text is the message shown. A
    // model that is not a number is passed as 0.
    const std::string erro = ValidaChaveAcesso(
        Texto(DataSet, "CHAVE_ACESSO_NFE"), orgao, documentoEmitente, DataSet.FieldByName("DATA_EMISSAO").AsDateTime(),
        static_cast<int>(NumeroDoTexto(Texto(DataSet, "CODIGO_MODELO_DOCUMENTO")).value_or(0)),
        static_cast<int>(*serie), static_cast<int>(DataSet.FieldByName("NOTA_ENTRADA").AsInteger()), documentoEmpresa);
    if (!erro.empty()) RecusaNoCampo(detalhe, campoChave, erro, mtWarning);
  } else {
    // Drops a key left over from an electronic model chosen earlier, so it is not stored with a
    // document that has none.
    DataSet.FieldByName("CHAVE_ACESSO_NFE").Clear();
  }
}

// Compares the note with its own complement reference and with its linked orders, then settles
// ORIGEM for a new return. That last step must come before TravaNumeracaoPropria, which reads
// ORIGEM.
void TGravacaoNota::VerificaComplementoEOrdens() {
  // 11. A complement of itself.
  {
    const double numero =
        DataSet.FieldByName("NOTA_ENTRADA").IsNull() ? 0 : DataSet.FieldByName("NOTA_ENTRADA").AsFloat();
    const double complemento =
        DataSet.FieldByName("NOTA_COMPLEMENTO").IsNull() ? 0 : DataSet.FieldByName("NOTA_COMPLEMENTO").AsFloat();
    // Number and series must both match to be refused: 150/1 complementing 150/1 is stopped, 150/1
    // complementing 150/2 is not. A missing complement reads as 0 and so differs from any real
    // number.
    if (numero == complemento && Texto(DataSet, "SERIE") == Texto(DataSet, "SERIE_COMPLEMENTO"))
      Recusa("O N° da NF(" + Texto(DataSet, "NOTA_ENTRADA") + "/" + Texto(DataSet, "SERIE") + ")" +
                 " não pode ser igual ao N° da NF Complementar(" + Texto(DataSet, "NOTA_COMPLEMENTO") + "/" +
                 Texto(DataSet, "SERIE_COMPLEMENTO") + ")",
             {.Tipo = mtWarning, .Titulo = ".:: Advertência ::."});
  }

  // 12. Orders issued after the note.
  if (Um(Categoria("VALIDAR_EMISSAO_ORDEM_COMPRA"))) {
    // Looks only at orders already linked to this note, so a note without orders passes.
    auto q = NovaConsulta(
        "SELECT /*PRG #1753*/ COUNT(*) QTD FROM NORVA_MAT.V_ORDEM_COMPRA_ENTREGUE\n"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND DATA_EMISSAO > :DATA_EMISSAO");
    q->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(chave);
    q->ParamByName("DATA_EMISSAO").SetValue(DataSet.FieldByName("DATA_EMISSAO").Value());
    q->Open();
    if (q->FieldByName("QTD").AsInteger() > 0)
      Recusa("ATENÇÃO: Há orden(s) de compra(s) com a emissão maior que a emissão da nota !", {.Tipo = mtError});
  }

  // 13. A new return note is the firm's own when the category prints it.
  if (inserindo && Um(Categoria("DEVOLUCAO")))
    DataSet.FieldByName("ORIGEM").SetAsString(Um(Categoria("IMPRIME_NOTA_DEVOLUCAO")) ? "D" : "M");
}

// Checks the note against the goods received at the gate and reads the livestock flag on the way.
// It therefore has to run before VerificaOrdensAnimaisETotal even when no reception is involved.
void TGravacaoNota::VerificaRecepcao() {
  // 14. The goods received at the gate.
  const bool solicitaRecepcao = Um(Categoria("SOLICITA_NUMERO_RECEPCAO"));
  exigeOrdemAnimais = Um(Categoria("EXIGE_ORDEM_COMPRA_ANIMAIS"));
  const bool semRecepcao = DataSet.FieldByName("ID_RECEPCAO_PRODUTO").IsNull();
  if (lista.vFluxoEntrada == "EN" && !Um(Categoria("DEVOLUCAO"))) {
    // Starts from the note itself. With devolucao 0, BuscaNFOrigem matches cod_cli_for against
    // suppliers, which fits because returns were excluded above.
    TRetornoNFOrigem nf{.codigo_empresa = empresa,
                        .sequencial_nota_entrada = chave,
                        .cod_cli_for = DataSet.FieldByName("CODIGO_FORNECEDOR").AsFloat(),
                        .devolucao = 0,
                        .Nota_Entrada = DataSet.FieldByName("NOTA_ENTRADA").AsFloat(),
                        .Serie = Texto(DataSet, "SERIE"),
                        .Nota_Complemento = DataSet.FieldByName("NOTA_COMPLEMENTO").AsFloat(),
                        .Serie_Complemento = Texto(DataSet, "SERIE_COMPLEMENTO")};
    // For a complementary note the reception is looked up under the first note of its chain, not
    // under its own number.
    if (Um(Categoria("NOTA_COMPLEMENTO"))) nf = lista.BuscaNFOrigem(nf);
    auto q = NovaConsulta(
        "SELECT /*PRG #1753*/ COUNT(*) QTD FROM NORVA_VEN.RECEPCAO_PRODUTO R\n"
        " WHERE R.NUMERO_NOTA_ENTRADA = :NUMERO AND R.SERIE = :SERIE\n"
        "   AND R.ID_ENTIDADE = (SELECT F.ID_ENTIDADE FROM NORVA_MAT.FORNECEDOR F\n"
        "                         WHERE F.CODIGO_FORNECEDOR = :COD_CLI_FOR)");
    // A reception is found by number, series and the supplier's entity, because it need not be
    // linked to the note yet; the link itself is what semRecepcao tests.
    q->ParamByName("NUMERO").SetAsFloat(nf.Nota_Entrada);
    q->ParamByName("SERIE").SetAsString(nf.Serie);
    q->ParamByName("COD_CLI_FOR").SetAsFloat(nf.cod_cli_for);
    q->Open();
    const bool existeRecepcao = q->FieldByName("QTD").AsInteger() > 0;
    const Variant atualiza = Categoria("ATUALIZA_ESTOQUE_ENTRADA");
    if (!atualiza.IsNull() && atualiza.AsString() == "S") {
      if (existeRecepcao && solicitaRecepcao && semRecepcao)
        Recusa("Não existe recepção para esta nota. É necessário recepcionar a mercadoria.", {.Tipo = mtError});
    } else if (existeRecepcao) {
      // A category that does not move stock contradicts goods received at the gate, so finding a
      // reception is enough to refuse.
      Recusa(
          "A categoria usada é do tipo \"não atualiza estoque entrada\", porém existe recepção para esta nota.\r"
          "Não é possível gravar a nota.",
          {.Tipo = mtError});
    }
  }

  // 15. A reception the category asks for.
  if (solicitaRecepcao && semRecepcao)
    Recusa(
        "A categoria usada esta marcada que Solicita Recepção , porém não existe recepção para esta nota.\r"
        "Informe uma Recepção!",
        {.Tipo = mtError});
}

// Applies only with the detail form open and the unified chart in use. It may clear the cost
// object as well as refuse, so the row can leave here changed.
void TGravacaoNota::VerificaPlanoContas() {
  // 16. The unified chart of accounts.
  if (detalhe && detalhe->plano_contas_unificado == 1) {
    // Must run before the account query is read, since the tests below rely on the account it
    // leaves there.
    detalhe->verifica_conta_contabil();
    TQuery& conta = detalhe->Q_ContaContabil;
    if (conta.Active() && !conta.IsEmpty()) {
      // Only accounts that have cost objects demand a link. A null cost object never equals
      // anything in SQL, so it counts 0 rows and is refused too.
      if (conta.FieldByName("possui_objeto_custo").AsInteger() >= 1) {
        auto q = NovaConsulta(
            "SELECT /*PRG #1753*/ COUNT(*) QTD FROM NORVA_GER.OBJETO_CUSTO O\n"
            "  JOIN NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO C ON C.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
            " WHERE O.CODIGO_OBJETO_CUSTO = :OBJETO AND NVL(O.ATIVO, 0) = 1\n"
            "   AND C.CODIGO_CONTA_CONTABIL = :CONTA");
        q->ParamByName("OBJETO").SetValue(DataSet.FieldByName("CODIGO_OBJETO_CUSTO").Value());
        q->ParamByName("CONTA").SetValue(conta.FieldByName("codigo_conta_contabil").Value());
        q->Open();
        if (q->FieldByName("QTD").AsInteger() == 0)
          Recusa("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ",
                 {.Tipo = mtError});
      }
      // The opposite case: an account without a cost centre silently loses the cost object instead
      // of being refused.
      if (conta.FieldByName("possui_centro_custo").AsInteger() == 0 &&
          !DataSet.FieldByName("CODIGO_OBJETO_CUSTO").IsNull())
        DataSet.FieldByName("CODIGO_OBJETO_CUSTO").Clear();
    }
    // A commitment passes only if it is active, of the financial type, and matches an account
    // without children. That account may belong to the note's company or to the company the note's
    // company is a branch of. The code is cast to text because it is compared with the account's
    // text.
    if (!Vazio(DataSet, "CODIGO_EMPENHO")) {
      auto q = NovaConsulta(
          "SELECT /*PRG #1753*/ COUNT(*) QTD FROM NORVA_GER.EMPENHO E\n"
          "  JOIN NORVA_FIS.CONTA_CONTABIL C ON C.CONTA = CAST(E.CODIGO_EMPENHO AS VARCHAR(30))\n"
          " WHERE CAST(E.CODIGO_EMPENHO AS VARCHAR(30)) = :EMPENHO AND NVL(E.ATIVO, 0) = 1\n"
          "   AND NVL(E.TIPO_EMPENHO_FINANCEIRO, 0) = 1\n"
          "   AND (C.CODIGO_EMPRESA = :EMPRESA OR C.CODIGO_EMPRESA IN\n"
          "        (SELECT FI.CODIGO_EMPRESA FROM NORVA_FIS.FILIAL FI WHERE FI.CODIGO_FILIAL = :EMPRESA))\n"
          "   AND NORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0");
      q->ParamByName("EMPENHO").SetAsString(Trim(Texto(DataSet, "CODIGO_EMPENHO")));
      q->ParamByName("EMPRESA").SetAsInteger(empresa);
      q->Open();
      if (q->FieldByName("QTD").AsInteger() == 0)
        Recusa(
            "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
            "configurá-la no cadastro de Plano de Contas! ",
            {.Tipo = mtError});
    }
  }
}

// Needs a category that is both complementary and a return. The origin may be missing while the
// note is open, so it can be typed before its origin; only closing is refused.
void TGravacaoNota::VerificaOrigemDevolucao() {
  // 17. A complementary return needs its origin before it closes.
  if (Um(Categoria("NOTA_COMPLEMENTO")) && Um(Categoria("DEVOLUCAO"))) {
    auto q = NovaConsulta(
        "SELECT /*PRG #1753*/ COUNT(*) QTD FROM NORVA_MAT.NOTA_ENTRADA\n"
        " WHERE NOTA_ENTRADA = :NOTA_COMPLEMENTO AND SERIE = :SERIE_COMPLEMENTO\n"
        "   AND NVL(CODIGO_CLIENTE, CODIGO_FORNECEDOR) = :CODIGO_CLIENTE");
    q->ParamByName("NOTA_COMPLEMENTO").SetValue(DataSet.FieldByName("NOTA_COMPLEMENTO").Value());
    q->ParamByName("SERIE_COMPLEMENTO").SetAsString(Texto(DataSet, "SERIE_COMPLEMENTO"));
    q->ParamByName("CODIGO_CLIENTE").SetValue(DataSet.FieldByName("CODIGO_CLIENTE").Value());
    q->Open();
    // OldValue is the status before this edit, so fecha marks the change to closed and not the
    // state itself: from A to F is true, from F to F false. A note without an old status that is
    // saved as F also counts as closing.
    const Variant antes = DataSet.FieldByName("SITUACAO").OldValue();
    const bool fecha = Texto(DataSet, "SITUACAO") == "F" && (antes.IsNull() || antes.AsString() != "F");
    if (q->FieldByName("QTD").AsInteger() == 0 && fecha)
      Recusa("A categoria Informada (" + Texto(DataSet, "NOME_CATEGORIA") +
                 ") é do tipo \"Nota de Complemento\" e necessita da NF de Origem. \rA NF informada (" +
                 Texto(DataSet, "NOTA_COMPLEMENTO") + "-" + Texto(DataSet, "SERIE_COMPLEMENTO") + ") não existe.",
             {.Tipo = mtWarning, .Titulo = ".:: Advertência ::."});
  }
}

void TGravacaoNota::TravaNumeracaoPropria() {
  // 18. Own-issued numbers in production are taken one save at a time.
  if (lista.utiliza_nfe == 1 && lista.tipo_ambiente == 1 && Texto(DataSet, "ORIGEM") == "D" && inserindo) {
    // Oracle holds the lock until the transaction ends, so between reading the next number and the
    // commit no other session can write either table. It must therefore be taken before
    // NumeraNotaImpressa, and the transaction should be kept short.
    auto q = NovaConsulta(
        "begin\n  lock table /*PRG #1753*/ norva_mat.nota_saida, norva_mat.nota_entrada in exclusive mode;\nend;");
    q->ExecSQL();
  }
}

void TGravacaoNota::AcompanhaNfeCancelada() {
  // 19. An NF-e the tax authority cancelled cancels the note.
  {
    // MAX returns a row even when nothing matches and NVL turns its null into 'D', so a note
    // without an NF-e passes unchanged.
    auto q = NovaConsulta(
        "SELECT /*PRG #1753*/ NVL(MAX(SITUACAO), 'D') SITUACAO FROM NORVA_NFE.NOTA_FISCAL\n"
        " WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL");
    q->ParamByName("ID_NOTA_FISCAL").SetValue(DataSet.FieldByName("ID_NOTA_FISCAL").Value());
    q->Open();
    // The status is changed within the post in progress, so the cancellation is stored by the same
    // save without a message.
    if (q->FieldByName("SITUACAO").AsString() == "C" && Texto(DataSet, "SITUACAO") != "C")
      DataSet.FieldByName("SITUACAO").SetAsString("C");
  }
}

void TGravacaoNota::NumeraNotaImpressa() {
  // 20. The number of a note the firm prints.
  if (inserindo && DataSet.FieldByName("IMPRIME_NOTA").AsInteger() == 1 && detalhe) {
    // A return is tested first and gets "DS" even for a rural producer; otherwise the producer
    // flag gives "NEP" and the rest "NE".
    const std::string tipo = Um(Categoria("DEVOLUCAO")) ? "DS" : detalhe->vNFE_Produtor_Rural == "1" ? "NEP" : "NE";
    TQuery& numero = detalhe->Q_NumeroNFe;
    // Closed before the parameters change so that the number is read afresh, after the lock, and
    // not kept from an earlier save.
    numero.Close();
    numero.ParamByName("CODIGO_EMPRESA").SetAsInteger(empresa);
    numero.ParamByName("TIPO_NOTA").SetAsString(tipo);
    numero.Open();
    // The number read replaces whatever was in the field, since the firm assigns it.
    DataSet.FieldByName("NOTA_ENTRADA").SetAsFloat(numero.FieldByName("NUMERO_NOTA").AsFloat());
  }
}

// The livestock flag is false until VerificaRecepcao has set it. An order query that is not open
// counts as having no orders. A total of exactly 0 is accepted; only negative ones are refused.
void TGravacaoNota::VerificaOrdensAnimaisETotal() {
  // 21. Livestock orders.
  if (exigeOrdemAnimais && detalhe && detalhe->valida_ordem_compra_animais &&
      (!detalhe->qryOrdCompAnimais.Active() || detalhe->qryOrdCompAnimais.IsEmpty()))
    Recusa("A Categoria informada exige que seja informada ao menos uma ordem de compra de animais!!",
           {.Tipo = mtError});

  // 22. A negative total.
  if (DataSet.FieldByName("VALOR_TOTAL").AsFloat() < 0)
    Recusa(
        "O valor total não pode ser negativo! Por favor, verifique se já foi informado o valor total dos Produtos "
        "ou dos Serviços ou se o valor do desconto não está deixando o total da nota com valor Negativo!",
        {.Tipo = mtWarning});
}

void TGravacaoNota::VerificaTimbrado() {
  // 23. The receipt stamp (Paraguay); a foreign party may carry any letterhead number.
  if (!lista.Q_ConfigNorva.Active()) lista.Q_ConfigNorva.Open();
  if (lista.Q_ConfigNorva.FieldByName("CODIGO_PAIS_EMPRESA").AsInteger() == 5860 &&
      !DataSet.FieldByName("NUMERO_TIMBRADO").IsNull() && Texto(DataSet, "TIPO_ENTIDADE") != "E") {
    // The stamp must be registered to the supplier's entity. For a note with a client it may
    // belong to the supplier that shares the client's entity.
    auto q = NovaConsulta(
        "SELECT /*PRG #1753*/ T.ID_CONTROLE_TIMBRADO, T.DATA_VALIDADE FROM NORVA_FIS.CONTROLE_TIMBRADO T\n"
        " WHERE T.NUMERO_TIMBRADO = :NUMERO_TIMBRADO\n"
        "   AND (T.ID_ENTIDADE IN (SELECT F.ID_ENTIDADE FROM NORVA_MAT.FORNECEDOR F\n"
        "                           WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR)\n"
        "        OR T.ID_ENTIDADE IN (SELECT F.ID_ENTIDADE FROM NORVA_MAT.FORNECEDOR F, NORVA_FIN.CLIENTE C\n"
        "                              WHERE F.ID_ENTIDADE = C.ID_ENTIDADE\n"
        "                                AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE))\n"
        " ORDER BY T.DATA_VALIDADE");
    q->ParamByName("NUMERO_TIMBRADO").SetAsString(Texto(DataSet, "NUMERO_TIMBRADO"));
    q->ParamByName("CODIGO_FORNECEDOR").SetValue(DataSet.FieldByName("CODIGO_FORNECEDOR").Value());
    q->ParamByName("CODIGO_CLIENTE").SetValue(DataSet.FieldByName("CODIGO_CLIENTE").Value());
    q->Open();
    if (q->IsEmpty()) Recusa("Número Timbrado inválido ou não cadastrado! Por favor, verifique!", {.Tipo = mtError});
    // The query is sorted by validity, so with several registrations the one that expires first is
    // copied to the note.
    DataSet.FieldByName("ID_CONTROLE_TIMBRADO").SetValue(q->FieldByName("ID_CONTROLE_TIMBRADO").Value());
    DataSet.FieldByName("DATA_VALIDADE").SetValue(q->FieldByName("DATA_VALIDADE").Value());
  }
}

// Applies only when contract expenses are in use and both contract and due date are filled. The
// same day is allowed: due on the 10th and entered on the 10th passes, entered on the 11th is
// refused.
void TGravacaoNota::VerificaVencimentoContrato() {
  // 24. The contract instalment falls due after the entry.
  if (detalhe && detalhe->contrato_despesa == 1 && !DataSet.FieldByName("ID_CONTRATO").IsNull() &&
      !DataSet.FieldByName("VENCIMENTO_PARCELA").IsNull() &&
      DataSet.FieldByName("VENCIMENTO_PARCELA").AsDateTime() < DataSet.FieldByName("DATA_ENTRADA").AsDateTime())
    Recusa(
        "Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do título do "
        "contrato!",
        {.Tipo = mtError});
}

void TGravacaoNota::VerificaPermissaoERecepcaoFisica() {
  // 25. Who may use the category.
  {
    // One query answers two questions: a row comes back only if the category is active and either
    // open to all or granted to the user, and it also tells whether goods are physically received.
    // USER is the Oracle login, usually in upper case, hence UPPER on the stored name.
    auto q = NovaConsulta(
        "SELECT /*PRG #1753*/ NVL(T.POSSUI_RECEPCAO_FISICA, 0) POSSUI_RECEPCAO_FISICA\n"
        "  FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA T\n"
        " WHERE T.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA AND NVL(T.ATIVA, 0) = 1\n"
        "   AND (NVL(T.UTILIZA_PERMISSAO_USUARIO, 0) = 0\n"
        "        OR EXISTS (SELECT 1 FROM NORVA_MAT.CATEGORIA_ENTRADA_USUARIO U\n"
        "                    WHERE U.SEQUENCIAL_CATEGORIA_ENTRADA = T.SEQUENCIAL_CATEGORIA_ENTRADA\n"
        "                      AND UPPER(U.USERNAME) = USER))");
    q->ParamByName("CATEGORIA").SetValue(categoria);
    q->Open();
    // An unknown or inactive category also ends here, with the same message as a missing
    // permission.
    if (q->IsEmpty())
      Recusa("Usuário não possui permissão para a Categoria escolhida! Por favor, verifique!", {.Tipo = mtError});

    // 26. The entry date of goods received at the gate.
    if (!reabrir && q->FieldByName("POSSUI_RECEPCAO_FISICA").AsInteger() == 1) {
      auto r = NovaConsulta(
          "SELECT /*PRG #1753*/ R.ID_RECEPCAO_PRODUTO, R.DATA_RECEPCAO FROM NORVA_VEN.RECEPCAO_PRODUTO R\n"
          "  JOIN NORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE\n"
          " WHERE R.NUMERO_NOTA_ENTRADA = :NUMERO AND R.SERIE = :SERIE AND R.CODIGO_EMPRESA = :EMPRESA\n"
          "   AND E.CODIGO_ENTIDADE = :FORNECEDOR AND R.TIPO_DOCUMENTO = 'N'\n"
          " ORDER BY R.ID_RECEPCAO_PRODUTO");
      r->ParamByName("NUMERO").SetValue(DataSet.FieldByName("NOTA_ENTRADA").Value());
      r->ParamByName("SERIE").SetAsString(Texto(DataSet, "SERIE"));
      r->ParamByName("EMPRESA").SetAsInteger(empresa);
      r->ParamByName("FORNECEDOR").SetValue(DataSet.FieldByName("CODIGO_FORNECEDOR").Value());
      r->Open();
      // Compared by day, so goods received at 14:30 match an entry date of that day. No reception
      // found means nothing to compare, and the check passes.
      if (!r->IsEmpty() &&
          Dia(r->FieldByName("DATA_RECEPCAO").AsDateTime()) != Dia(DataSet.FieldByName("DATA_ENTRADA").AsDateTime())) {
        const std::string recepcao = r->FieldByName("ID_RECEPCAO_PRODUTO").AsString();
        const std::string data = FormatDateTime("dd/mm/yyyy", r->FieldByName("DATA_RECEPCAO").AsDateTime());
        // A note issued after its goods arrived cannot be put right by moving the entry date, so
        // it is refused before the user is offered that change.
        if (DataSet.FieldByName("DATA_EMISSAO").AsDateTime() > r->FieldByName("DATA_RECEPCAO").AsDateTime())
          Recusa(
              "Atenção! Existem problemas com a Data Emissão e Entrada da Nota. A Data Emissão da Nota está maior "
              "que a Data da Recepção Física das mercadorias! Recepção Física no. " +
                  recepcao + " feita na data: " + data + "! Verifique!",
              {.Tipo = mtWarning});
        if (MessageDlg("Atenção! A Data Entrada da Nota está diferente da Data da Recepção Física das mercadorias! "
                       "Recepção Física no. " +
                           recepcao + " feita na data: " + data + "! Deseja atualizar a Data Entrada da Nota? (S/N)",
                       mtInformation, {mbYes, mbNo}) != mrYes)
          Abort();
        // Takes over the reception's full value, including its time if it has one.
        DataSet.FieldByName("DATA_ENTRADA").SetAsDateTime(r->FieldByName("DATA_RECEPCAO").AsDateTime());
      }
    }
  }
}

// Both towns are demanded for the three freight models while the note is not yet closed. Reopening
// is exempt, so an older note without towns can still be opened and completed.
void TGravacaoNota::VerificaMunicipiosFrete() {
  // 27. Where a freight document's transport starts and ends.
  if (!reabrir) {
    const std::string modelo = Trim(Texto(DataSet, "CODIGO_MODELO_DOCUMENTO"));
    // The status before this edit decides, so the save that closes a note is still checked, while
    // one already closed before is not.
    const Variant antes = DataSet.FieldByName("SITUACAO").OldValue();
    const bool aberta = inserindo || antes.IsNull() || antes.AsString() != "F";
    if ((modelo == "57" || modelo == "63" || modelo == "67") && aberta) {
      if (DataSet.FieldByName("ORIGEM_FRETE").IsNull())
        Recusa(
            "Atenção! Para os Modelos Documento 57, 63 e 67 é obrigatório informar o campo Município Origem. Por "
            "favor, verifique!",
            {.Tipo = mtError});
      if (DataSet.FieldByName("DESTINO_FRETE").IsNull())
        Recusa(
            "Atenção! Para os Modelos Documento 57, 63 e 67 é obrigatório informar o campo Município Destino. Por "
            "favor, verifique!",
            {.Tipo = mtError});
    }
  }
}

}  // namespace

// Runs the checks in a fixed order, and the first refusal ends the post. Some steps also write to
// the row, such as ORIGEM, the access key or the entry date; those changes stay in the edited row
// even if a later step refuses.
void TF_Nota_Entrada::Q_Nota_EntradaBeforePost(TDataSet& DataSet) {
  TF_Nota_Entrada_Detalhe* const detalhe = F_Nota_Entrada_Detalhe;
  // State, caption, key, company and category are read once here, before any check can change the
  // row.
  TGravacaoNota nota{.lista = *this,
                     .DataSet = DataSet,
                     .detalhe = detalhe,
                     .inserindo = DataSet.State() == dsInsert,
                     .reabrir = detalhe && detalhe->b_conferir_nota->Caption() == "&Reabrir Nota",
                     .chave = DataSet.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat(),
                     .empresa = static_cast<int>(DataSet.FieldByName("CODIGO_EMPRESA").AsInteger()),
                     .categoria = DataSet.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value()};
  nota.RecusaDocumentoBloqueado();
  nota.ConfirmaDocumentoRepetido();
  nota.RecusaParceiroInativo();
  nota.VerificaModeloECategoria();
  nota.VerificaChaveAcesso();
  nota.VerificaComplementoEOrdens();
  // Reads the livestock flag that VerificaOrdensAnimaisETotal uses.
  nota.VerificaRecepcao();
  nota.VerificaPlanoContas();
  nota.VerificaOrigemDevolucao();
  // Has to come after ORIGEM is settled in VerificaComplementoEOrdens and before
  // NumeraNotaImpressa reads the next number.
  nota.TravaNumeracaoPropria();
  nota.AcompanhaNfeCancelada();
  nota.NumeraNotaImpressa();
  nota.VerificaOrdensAnimaisETotal();
  nota.VerificaTimbrado();
  nota.VerificaVencimentoContrato();
  nota.VerificaPermissaoERecepcaoFisica();
  nota.VerificaMunicipiosFrete();
}
