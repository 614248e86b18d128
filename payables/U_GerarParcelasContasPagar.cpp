/*
 * Turns the payables list's current title into a run of further instalments, through a small form
 * that asks for quantity, due-date mode and origin. Source data comes from the globally held list
 * and detail forms, so B_OKClick needs the list to exist and to stand on the source title. Each
 * pass of its loop settles due date, key, value and number in that order, then inserts the copy
 * and lets CopiaRateioParcela add the costs in the same transaction. A pass reads what earlier
 * passes committed, so the closing balance and the duplicate test see the instalments already
 * made.
 */
#include "payables/U_GerarParcelasContasPagar.h"

#include "payables/U_Titulo_Pagar.h"

#include "core/config_routines.h"
#include "core/module_query.h"
#include "core/rotinas_tela.h"
#include "core/session_routines.h"
#include "framework/C_PesquisaGlobal2.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/rounding.h"
#include "platform/base/text.h"
#include "platform/db/data_source.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/db/query.h"
#include "platform/ui/declare.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_box.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

// These are item positions in AdrockRadioGroup1, so they must keep the order of its Items list;
// the handlers compare ItemIndex with them directly.
enum { kDataFixa, kDiaFixo, kProjecaoDias };
// Item positions in cxRadioGroup1. kPrevisao makes the copies carry origin P and take issue date
// and paying company from Panel2.
enum { kManterOrigem, kPrevisao };

// The server builds the new row from the source row. One :VENCIMENTO fills both the original and
// the current due date. A null :EMISSAO or :LOCAL falls back to the source's column, and the casts
// give these parameters a type even when they are null. DATA_BAIXA and VALOR_PAGO are not in the
// list, so the source's settlement is not carried over. SEQUENCIAL_NOTA_ENTRADA is copied, which
// lets the note balance in B_OKClick count the instalments.
constexpr const char* kCopiaTitulo = R"SQL(INSERT /*PRG#6123*/ INTO NORVA_FIN.TITULO_PAGAR
  (SEQUENCIAL_TITULO_PAGAR, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR, NUMERO_TITULO, ORIGEM, DATA_EMISSAO,
   CODIGO_EMPRESA_LOCAL, CODIGO_USUARIO, USUARIO_CRIACAO, CODIGO_EMPENHO, CODIGO_FORNECEDOR, MULTA, MORA_DIARIA,
   DESCONTO, TIPO_DESCONTO, DATA_DESCONTO, SEQUENCIAL_ESPECIE_TITULO, ABATIMENTO, DESPESAS, CODIGO_EMPRESA,
   CODIGO_INDICE, NUMERO_TITULO_BANCO, CODIGO_OBJETO_CUSTO, CODIGO_BANCO, DESCONTO_DIARIO, SEQUENCIAL_NOTA_ENTRADA,
   JUROS_MULTA, JUROS_MORA, ID_CONTRATO, VALOR_JUROS, OBSERVACAO, MODALIDADE_PAGAMENTO, CAMPO_LIVRE,
   CODIGO_AGENCIA_FORNECEDOR, DIGITO_AGENCIA_FORNECEDOR, CODIGO_BANCO_FORNECEDOR, CONTA_CORRENTE_FORNECEDOR,
   DIGITO_CONTA_FORNECEDOR, TIPO_DOCUMENTO, FINALIDADE_DOC, TIPO_CONTA, INSTRUCAO, CARTEIRA, FATOR_VENCIMENTO,
   DIGITO_CODIGO_BARRA, NOSSO_NUMERO)
SELECT :NOVA, CAST(:VENCIMENTO AS TIMESTAMP), CAST(:VENCIMENTO AS TIMESTAMP), :VALOR, :NUMERO, :ORIGEM,
       COALESCE(CAST(:EMISSAO AS TIMESTAMP), T.DATA_EMISSAO), COALESCE(CAST(:LOCAL AS NUMERIC), T.CODIGO_EMPRESA_LOCAL),
       :CODIGO_USUARIO, USER, T.CODIGO_EMPENHO, T.CODIGO_FORNECEDOR, T.MULTA, T.MORA_DIARIA,
       T.DESCONTO, T.TIPO_DESCONTO, T.DATA_DESCONTO, T.SEQUENCIAL_ESPECIE_TITULO, T.ABATIMENTO, T.DESPESAS, T.CODIGO_EMPRESA,
       T.CODIGO_INDICE, T.NUMERO_TITULO_BANCO, T.CODIGO_OBJETO_CUSTO, T.CODIGO_BANCO, T.DESCONTO_DIARIO, T.SEQUENCIAL_NOTA_ENTRADA,
       T.JUROS_MULTA, T.JUROS_MORA, T.ID_CONTRATO, T.VALOR_JUROS, T.OBSERVACAO, T.MODALIDADE_PAGAMENTO, T.CAMPO_LIVRE,
       T.CODIGO_AGENCIA_FORNECEDOR, T.DIGITO_AGENCIA_FORNECEDOR, T.CODIGO_BANCO_FORNECEDOR, T.CONTA_CORRENTE_FORNECEDOR,
       T.DIGITO_CONTA_FORNECEDOR, T.TIPO_DOCUMENTO, T.FINALIDADE_DOC, T.TIPO_CONTA, T.INSTRUCAO, T.CARTEIRA, T.FATOR_VENCIMENTO,
       T.DIGITO_CODIGO_BARRA, T.NOSSO_NUMERO
  FROM NORVA_FIN.TITULO_PAGAR T
 WHERE T.SEQUENCIAL_TITULO_PAGAR = :FONTE)SQL";

}  // namespace

// Searches a copy in which slashes became hyphens, so both separators split alike, but cuts prefix
// and suffix from the original, whose positions are the same. "12-3-4/5" gives prefix "12",
// instalment "3" and suffix "4/5".
TNumeroParcela PartesNumeroTitulo(const std::string& Numero) {
  std::string f = Numero;
  for (char& c : f)
    if (c == '/') c = '-';
  const std::size_t primeiro = f.find('-');
  const std::size_t segundo = primeiro == std::string::npos ? std::string::npos : f.find('-', primeiro + 1);
  TNumeroParcela partes;
  if (primeiro == std::string::npos) {
    // Without a separator the whole number counts as the instalment part and the prefix stays
    // empty.
    partes.Parcela = Trim(f.substr(0, 100));
  } else {
    partes.Prefixo = Numero.substr(0, primeiro);
    if (segundo == std::string::npos) {
      // For "1234/" the start equals the length, where substr returns an empty string instead of
      // throwing.
      partes.Parcela = Trim(f.substr(primeiro + 1, 100));
    } else {
      partes.Parcela = Trim(f.substr(primeiro + 1, segundo - primeiro - 1));
      partes.Sufixo = Numero.substr(segundo + 1, 100);
    }
  }
  // A blank instalment part counts as the first one, so B_OKClick continues with 2.
  if (partes.Parcela.empty()) partes.Parcela = "1";
  return partes;
}

TF_GerarParcelasContasPagar::TF_GerarParcelasContasPagar(TComponent* AOwner, TDataSource* DS_TituloPagar)
    : TF_Single_Form(AOwner) {
  using F = TF_GerarParcelasContasPagar;
  SetName("F_GerarParcelasContasPagar");
  SetCaption("Gerar Parcelas Contas Pagar");
  SetBounds(0, 0, 420, 330);
  Label1 = Add<TLabel>(this, "Label1", {.Bounds = {10, 10, 80, 16}, .Caption = "Parcelas"});
  Edit1 = Add<TEdit>(this, "Edit1", {.Bounds = {10, 28, 80, 22}, .Caption = "1", .OnExit = Bind(this, &F::Edit1Exit)});
  Label2 = Add<TLabel>(this, "Label2", {.Bounds = {100, 10, 80, 16}, .Caption = "Prazo"});
  Edit2 = Add<TEdit>(this, "Edit2", {.Bounds = {100, 28, 80, 22}, .Caption = "30"});
  AdrockRadioGroup1 = Add<TRadioGroup>(
      this, "AdrockRadioGroup1",
      {.Bounds = {10, 56, 390, 44}, .Items = {"Data Fixa", "Dia Fixo", "Projeção Dias"}, .ItemIndex = kProjecaoDias});
  AdrockRadioGroup1->SetColumns(3);
  cxDateEdit1 = Add<TDateEdit>(this, "cxDateEdit1", {.Bounds = {190, 28, 100, 22}});
  edtDiaFixo = Add<TEdit>(this, "edtDiaFixo", {.Bounds = {300, 28, 60, 22}, .Visible = false});
  Label4 = Add<TLabel>(this, "Label4", {.Bounds = {10, 108, 120, 16}, .Caption = "Valor Parcela"});
  Label7 = Add<TLabel>(this, "Label7", {.Bounds = {140, 108, 120, 16}, .Caption = "--"});
  Label5 =
      Add<TLabel>(this, "Label5", {.Bounds = {10, 128, 120, 16}, .Caption = "Valor Total Parcela", .Visible = false});
  Label6 = Add<TLabel>(this, "Label6", {.Bounds = {10, 148, 120, 16}, .Caption = "Valor Contrato", .Visible = false});
  Label8 = Add<TLabel>(this, "Label8", {.Bounds = {140, 128, 120, 16}, .Caption = "--", .Visible = false});
  DBText1 = Add<TDBText>(
      this, "DBText1",
      {.Bounds = {140, 148, 120, 16}, .Visible = false, .DataSource = DS_TituloPagar, .DataField = "VALOR"});
  cxRadioGroup1 = Add<TRadioGroup>(
      this, "cxRadioGroup1",
      {.Bounds = {10, 170, 390, 40}, .Items = {"Manter  Origem", "Previsão"}, .ItemIndex = kManterOrigem});
  cxRadioGroup1->SetColumns(2);
  Panel2 = Add<TPanel>(this, "Panel2", {.Bounds = {10, 214, 390, 60}, .Visible = false});
  Label9 = Add<TLabel>(this, "Label9", {.Parent = Panel2, .Bounds = {4, 4, 60, 16}, .Caption = "Local"});
  EditEmpresaLocal = Add<TEdit>(this, "EditEmpresaLocal",
                                {.Parent = Panel2,
                                 .Bounds = {4, 22, 60, 22},
                                 .OnExit = Bind(this, &F::EditEmpresaLocalExit),
                                 .OnKeyDown = Bind(this, &F::EditEmpresaLocalKeyDown)});
  B_Local = Add<TButton>(
      this, "B_Local",
      {.Parent = Panel2, .Bounds = {68, 22, 24, 22}, .Caption = "...", .OnClick = Bind(this, &F::B_LocalClick)});
  Label10 = Add<TLabel>(this, "Label10", {.Parent = Panel2, .Bounds = {96, 26, 170, 16}, .Caption = "-"});
  Label11 = Add<TLabel>(this, "Label11", {.Parent = Panel2, .Bounds = {270, 4, 60, 16}, .Caption = "Emissão"});
  cxDateEdit2 = Add<TDateEdit>(this, "cxDateEdit2", {.Parent = Panel2, .Bounds = {270, 22, 100, 22}});
  // Bound once every control exists: the choices set above run no handler.
  AdrockRadioGroup1->OnClick = Bind(this, &F::AdrockRadioGroup1Click);
  cxRadioGroup1->OnClick = Bind(this, &F::cxRadioGroup1Click);
  B_OK = Add<TButton>(this, "B_OK",
                      {.Bounds = {300, 284, 100, 30},
                       .Caption = "&OK",
                       .Hint = "Grava e fecha a tela",
                       .OnClick = Bind(this, &F::B_OKClick)});
}

// Each showing starts without a generated key, with the source's origin kept and the forecast
// panel closed, whatever the previous use left behind.
void TF_GerarParcelasContasPagar::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  std::int64_t quantidade = 0;
  // Rewrites the quantity in plain form, "007" as "7"; text that is no whole number stays as it
  // is.
  if (TryStrToInt(Trim(Edit1->Text()), quantidade))
    Edit1->SetText(FormatFloat("####", static_cast<double>(quantidade)));
  v_new_sequencial = 0;
  cxRadioGroup1->SetItemIndex(kManterOrigem);
  Panel2->SetVisible(false);
}

void TF_GerarParcelasContasPagar::AdrockRadioGroup1Click(TObject*) {
  const int modo = AdrockRadioGroup1->ItemIndex();
  cxDateEdit1->SetVisible(modo == kDataFixa || modo == kProjecaoDias);
  // Fixed-date mode proposes the title's own original due date. In the day projection the date
  // already in the control is the starting point.
  if (modo == kDataFixa && F_Titulo_Pagar)
    cxDateEdit1->SetDate(F_Titulo_Pagar->Q_TituloPagar.FieldByName("DATA_VENCIMENTO_ORIGINAL").AsDateTime());
  edtDiaFixo->SetVisible(modo == kDiaFixo);
  Edit2->SetVisible(modo == kProjecaoDias);
}

void TF_GerarParcelasContasPagar::cxRadioGroup1Click(TObject*) {
  const bool previsao = cxRadioGroup1->ItemIndex() == kPrevisao;
  // Must be read before the panel is shown: the title's values are loaded only when the panel
  // opens, so a second click on the same option keeps what the user typed there.
  const bool mostra = previsao && !Panel2->Visible();
  Panel2->SetVisible(previsao);
  if (!mostra || !F_Titulo_Pagar) return;
  TQuery& titulo = F_Titulo_Pagar->Q_TituloPagar;
  EditEmpresaLocal->SetText(titulo.FieldByName("CODIGO_EMPRESA_LOCAL").AsString());
  Label10->SetCaption(titulo.FieldByName("RAZAO_SOCIAL_LOCAL").AsString());
  cxDateEdit2->SetDate(titulo.FieldByName("DATA_EMISSAO").AsDateTime());
}

void TF_GerarParcelasContasPagar::B_LocalClick(TObject*) {
  if (EditEmpresaLocal->CanFocus()) EditEmpresaLocal->SetFocus();
  const Variant escolha = F_PesquisaGlobal2->Open(
      "select /*PRG#6123*/ codigo_empresa \"Código Empresa\", razao_social \"Razão Social\" from norva_fis.empresa"
      " where codigo_empresa in (select * from norva.empresas_permitidas)",
      1, 2, 1, pgWordSearch);
  // A null or empty choice leaves the typed code and its name untouched.
  if (escolha.IsNull() || escolha.AsString().empty()) return;
  EditEmpresaLocal->SetText(escolha.AsString());
  // Called by hand to refresh the company name, since the focus has not left the field.
  EditEmpresaLocalExit(EditEmpresaLocal);
}

void TF_GerarParcelasContasPagar::EditEmpresaLocalKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3 && B_Local->Enabled()) B_LocalClick(B_Local);
}

// Shows the company name for the typed code. That the field is filled at all is enforced by
// B_OKClick, and only for forecasts.
void TF_GerarParcelasContasPagar::EditEmpresaLocalExit(TObject*) {
  const std::string codigo = Trim(EditEmpresaLocal->Text());
  if (codigo.empty()) return;
  Label10->SetCaption(
      BuscaCampo("NORVA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", Variant(codigo)).AsString());
}

// Refuses a blank quantity; Abort raises a silent exception, so the message above it is the only
// one shown. Text that is no number gets past here and fails in the StrToInt of B_OKClick.
void TF_GerarParcelasContasPagar::Edit1Exit(TObject*) {
  if (Trim(Edit1->Text()).empty()) {
    MessageDlg("Digite a quantidade de parcelas !", mtError, {mbOK});
    if (Edit1->CanFocus()) Edit1->SetFocus();
    Abort();
  }
  Label4->SetVisible(true);
  if (F_Titulo_Pagar && F_Titulo_Pagar->v_CadastroContrato)
    Label8->SetCaption(FormatFloat("##,###,##0.00", F_Titulo_Pagar->v_ValorContrato));
}

// Creates the instalments one by one, each in its own transaction. A refusal or failure in the
// third pass therefore leaves the first two stored.
void TF_GerarParcelasContasPagar::B_OKClick(TObject*) {
  TF_Titulo_Pagar& lista = *F_Titulo_Pagar;
  TQuery& titulo = lista.Q_TituloPagar;
  TF_Titulo_Pagar_Detalhe* detalhe = F_Titulo_Pagar_Detalhe;
  const bool contrato = lista.v_CadastroContrato;
  // 1.
  const std::int64_t quantidade = StrToInt(Trim(Edit1->Text()));
  // 2.
  if (MessageDlg("Confirma a criação das parcelas?", mtInformation, {mbYes, mbNo}) != mrYes) {
    if (Edit1->CanFocus()) Edit1->SetFocus();
    return;
  }
  // 3. A title being edited is saved first (a new one gets its key).
  if (detalhe && detalhe->AtivaOuDesativa && titulo.FieldByName("DATA_BAIXA").IsNull() &&
      (titulo.State() == dsEdit || titulo.State() == dsInsert))
    detalhe->Grava();
  // 4, 5.
  const double valorTitulo = titulo.FieldByName("VALOR").AsFloat();
  // The starting date is read once; vencimento then moves on from pass to pass while this value
  // stays fixed.
  const TDateTime base = cxDateEdit1->Date();
  TDateTime vencimento = base;
  const int modo = AdrockRadioGroup1->ItemIndex();
  const bool previsao = cxRadioGroup1->ItemIndex() == kPrevisao;
  const double fonte = titulo.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat();
  // For a contract the typed quantity includes the title itself: 12 means 11 new ones. Otherwise 3
  // means 3 titles besides the source.
  const std::int64_t parcelas = contrato ? quantidade - 1 : quantidade;
  std::int64_t k = 0;
  TNumeroParcela partes;
  for (std::int64_t i = 1; i <= parcelas; ++i) {
    // Starts again from the title's value in each pass, so the adjustments below touch only the
    // last instalment.
    double valor = valorTitulo;
    // 6.1 Due date.
    if (modo == kProjecaoDias) {
      // Adds to the previous due date: from 10 March with 30 days come 9 April and 9 May.
      vencimento += static_cast<double>(StrToInt(Trim(Edit2->Text())));
    } else if (modo == kDiaFixo) {
      // Counts months from the fixed base, not from the previous result. From 30 January this
      // gives the end of February and then 30 March; stepping on from the end of February would
      // give 31 March, because ADD_MONTHS keeps a month's last day.
      auto meses = NovaConsulta("SELECT /*PRG#6123*/ ADD_MONTHS(CAST(:DATA AS DATE), :PARCELA) VENCIMENTO FROM DUAL");
      meses->ParamByName("DATA").SetAsDate(base);
      meses->ParamByName("PARCELA").SetAsInteger(i);
      meses->Open();
      vencimento = std::floor(meses->FieldByName("VENCIMENTO").AsDateTime());
    }
    // 6.2 Origin.
    const std::string origem = previsao ? "P" : titulo.FieldByName("ORIGEM").AsString();
    // 6.3
    if (detalhe) detalhe->Verifica_Rateio();
    // 6.4
    if (previsao) {
      // Both forecast checks come before the key is drawn and the row is written, so a missing
      // entry in the first pass leaves nothing behind.
      if (Trim(EditEmpresaLocal->Text()).empty()) {
        MessageDlg("É necessário informar a Empresa Local!  ", mtError, {mbOK});
        Abort();
      }
      if (Trim(cxDateEdit2->Text()).empty()) {
        MessageDlg("É necessário informar data de Emissão!  ", mtError, {mbOK});
        Abort();
      }
    }
    // 6.5
    const double nova = ProximaSequencia("NORVA_FIN.SQ_TITULO_PAGAR");
    v_new_sequencial = nova;
    // 6.6 The last instalment of a note's title takes what the note's titles leave open.
    if (i == parcelas && origem != "P" && !contrato) {
      // Runs before this instalment is inserted but after the earlier ones were committed. For a
      // note of 1000.00 with a source title of 333.33 and one instalment of 333.33 stored, the
      // last one gets 333.34.
      auto resto = NovaConsulta(
          "SELECT /*PRG#6123*/ N.VALOR_TOTAL - (SELECT SUM(T.VALOR) FROM NORVA_FIN.TITULO_PAGAR T\n"
          "                                     WHERE T.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA) "
          "Valor_UtilmaParcela\n"
          "  FROM NORVA_MAT.NOTA_ENTRADA N\n"
          " WHERE N.SEQUENCIAL_NOTA_ENTRADA = (SELECT F.SEQUENCIAL_NOTA_ENTRADA FROM NORVA_FIN.TITULO_PAGAR F\n"
          "                                     WHERE F.SEQUENCIAL_TITULO_PAGAR = :FONTE)");
      resto->ParamByName("FONTE").SetAsFloat(fonte);
      resto->Open();
      const double ultima = resto->IsEmpty() || resto->Fields(0).IsNull() ? 0 : resto->Fields(0).AsFloat();
      // Without a note, or with nothing left open, the instalment keeps the title's value.
      if (ultima > 0) {
        valor = ultima;
        Label7->SetCaption(FormatFloat("###,###,##0.00", valor));
      }
    }
    // Puts the contract's rounding remainder on the last instalment: for 1000.00 in 3 parts of
    // 333.33 it becomes 333.33 + 1000.00 - 999.99 = 333.34.
    if (i == parcelas && contrato) valor += lista.v_ValorContrato - static_cast<double>(quantidade) * valorTitulo;
    // 6.7 Number.
    if (i == 1) {
      partes = PartesNumeroTitulo(titulo.FieldByName("NUMERO_TITULO").AsString());
      std::int64_t parte = 0;
      // Continues after the source's own instalment number. A part that is not numeric starts at
      // 1, or at 2 for a contract, where the source itself is the first.
      k = TryStrToInt(partes.Parcela, parte) ? parte + 1 : (contrato ? 2 : 1);
    } else {
      ++k;
    }
    // With source "1234/1/3" the copies are numbered "1234-2/3", "1234-3/3" and so on.
    v_numero_titulo = partes.Prefixo + "-" + IntToStr(k) + (partes.Sufixo.empty() ? "" : "/" + partes.Sufixo);
    // 6.8 Duplicate.
    {
      // Joins to the source row for company, species and supplier, so the number is the only value
      // compared from here. The key is already drawn at this point; a refusal leaves it unused.
      auto duplicado = NovaConsulta(
          "SELECT /*PRG#6123*/ 1 FROM NORVA_FIN.TITULO_PAGAR T, NORVA_FIN.TITULO_PAGAR F\n"
          " WHERE F.SEQUENCIAL_TITULO_PAGAR = :FONTE AND T.NUMERO_TITULO = :NUMERO\n"
          "   AND T.CODIGO_EMPRESA = F.CODIGO_EMPRESA AND T.SEQUENCIAL_ESPECIE_TITULO = F.SEQUENCIAL_ESPECIE_TITULO\n"
          "   AND T.CODIGO_FORNECEDOR = F.CODIGO_FORNECEDOR");
      duplicado->ParamByName("FONTE").SetAsFloat(fonte);
      duplicado->ParamByName("NUMERO").SetAsString(v_numero_titulo);
      duplicado->Open();
      if (!duplicado->IsEmpty()) {
        MessageDlg(
            "Operação não permitida! Já existe um título a pagar com este mesmo número, fornecedor, espécie e "
            "empresa!",
            mtWarning, {mbOK});
        Abort();
      }
    }
    // 6.9, 6.10 The copy and its costs, committed together.
    TDatabase& base = BaseModulo();
    // Inside this block base is the database and hides the starting date of the same name, which
    // the next pass reads again.
    try {
      base.StartTransaction();
      auto copia = NovaConsulta(kCopiaTitulo);
      copia->ParamByName("NOVA").SetAsFloat(nova);
      copia->ParamByName("VENCIMENTO").SetAsDate(vencimento);
      copia->ParamByName("VALOR").SetAsFloat(valor);
      copia->ParamByName("NUMERO").SetAsString(v_numero_titulo);
      copia->ParamByName("ORIGEM").SetAsString(origem);
      // A forecast's issue date and paying company; the source's otherwise.
      if (previsao) {
        copia->ParamByName("EMISSAO").SetAsDate(cxDateEdit2->Date());
        copia->ParamByName("LOCAL").SetAsFloat(StrToFloat(Trim(EditEmpresaLocal->Text())));
      } else {
        copia->ParamByName("EMISSAO").Clear();
        copia->ParamByName("LOCAL").Clear();
      }
      copia->ParamByName("FONTE").SetAsFloat(fonte);
      copia->ParamByName("CODIGO_USUARIO").SetAsFloat(static_cast<double>(CodigoUsuarioBanco()));
      copia->ExecSQL();
      CopiaRateioParcela(fonte, nova, valor);
      base.Commit();
    } catch (...) {
      // 6.11
      if (base.InTransaction()) base.Rollback();
      v_new_sequencial = 0;
      // Passing the error on ends the loop, so no later instalment is tried and no success message
      // appears.
      throw;
    }
  }
  // 7.
  MessageDlg("Parcelas geradas com sucesso !", mtInformation, {mbOK});
  if (Edit1->CanFocus()) Edit1->SetFocus();
}

// The source's cost rows for the new title, once; the last row takes the difference to the
// instalment's value.
void TF_GerarParcelasContasPagar::CopiaRateioParcela(double Origem, double Nova, double Valor) {
  auto existentes = NovaConsulta(
      "SELECT /*PRG#6123*/ COUNT(*) N FROM NORVA_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :NOVA");
  existentes->ParamByName("NOVA").SetAsFloat(Nova);
  existentes->Open();
  // Rows already present for the new title mean its costs exist; adding them again would double
  // the allocation.
  if (existentes->Fields(0).AsFloat() > 0) return;
  auto custos = NovaConsulta(
      "SELECT /*PRG#6123*/ CODIGO_OBJETO_CUSTO, VALOR, CODIGO_EMPENHO, ORIGEM, ID_HISTORICO\n"
      "  FROM NORVA_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :ORIGEM ORDER BY ID_CUSTO_TITULO_PAGAR");
  custos->ParamByName("ORIGEM").SetAsFloat(Origem);
  custos->Open();
  if (custos->IsEmpty()) return;
  double soma = 0;
  for (custos->First(); !custos->Eof(); custos->Next()) soma += custos->FieldByName("VALOR").AsFloat();
  // Difference between the instalment and the source's cost total. Costs of 60.00 and 40.00 for an
  // instalment of 100.01 give 0.01, and the last row is stored as 40.01.
  const double diferenca = RoundHalfAwayFromZero(Valor - soma, 2);
  for (custos->First(); !custos->Eof(); custos->Next()) {
    double valor = custos->FieldByName("VALOR").AsFloat();
    // RecNo counts from 1, so it equals RecordCount on the last row.
    if (custos->RecNo() == custos->RecordCount()) valor += diferenca;
    auto insere = NovaConsulta(
        "INSERT /*PRG#6123*/ INTO NORVA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR,\n"
        "       CODIGO_OBJETO_CUSTO, VALOR, CODIGO_EMPENHO, ORIGEM, ID_HISTORICO)\n"
        "VALUES (NORVA_FIN.SQ_CUSTO_TITULO_PAGAR.NEXTVAL, :NOVA, :CODIGO_OBJETO_CUSTO, :VALOR, :CODIGO_EMPENHO,\n"
        "        :ORIGEM, :ID_HISTORICO)");
    insere->ParamByName("NOVA").SetAsFloat(Nova);
    // Passed on as a variant, so a null in the source row stays null.
    insere->ParamByName("CODIGO_OBJETO_CUSTO").SetValue(custos->FieldValues("CODIGO_OBJETO_CUSTO"));
    insere->ParamByName("VALOR").SetAsFloat(RoundHalfAwayFromZero(valor, 2));
    insere->ParamByName("CODIGO_EMPENHO").SetValue(custos->FieldValues("CODIGO_EMPENHO"));
    insere->ParamByName("ORIGEM").SetValue(custos->FieldValues("ORIGEM"));
    insere->ParamByName("ID_HISTORICO").SetValue(custos->FieldValues("ID_HISTORICO"));
    insere->ExecSQL();
  }
}
