#include "legacy_receipt/U_Nota_Entrada_Detalhe_Item.h"

#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"

#include "receipt_items/rotinas/U_NotaEntradaRotinas.h"

#include "core/config_routines.h"
#include "core/number_routines.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/db/data_source.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

#include <cmath>
#include <set>

namespace {

void Habilita(TWinControl* c, bool habilita, TColor desabilitada = clInactiveBorder) {
  c->SetEnabled(habilita);
  c->SetColor(habilita ? clWindow : desabilitada);
}

// A field's value as a statement parameter: Null stays Null.
Variant TextoOuNulo(const TDataSet& d, const char* campo) {
  const TField& f = d.FieldByName(campo);
  return f.IsNull() ? Variant::Null() : Variant(f.AsString());
}

Variant NumeroOuNulo(const TDataSet& d, const char* campo) {
  const TField& f = d.FieldByName(campo);
  return f.IsNull() ? Variant::Null() : Variant(f.AsFloat());
}

}  // namespace

TF_Nota_Entrada_Detalhe_Item::TF_Nota_Entrada_Detalhe_Item(TComponent* AOwner, TF_Nota_Entrada_Detalhe* ADetalhe)
    : TF_DetailGrid2(AOwner), Detalhe(ADetalhe) {
  using F = TF_Nota_Entrada_Detalhe_Item;
  TDataSource* DS = &ADetalhe->DS_Item_Entrada;
  SetName("F_Nota_Entrada_Detalhe_Item");
  SetCaption("Detalhes Item Nota Entrada");
  SetBounds(0, 0, 760, 520);

  for (TQuery* q : {&Q_Categoria, &Q_TotalLote, &Q_Bem, &Q_Objeto_Custo_Empenho, &Q_SeriePlaca})
    q->DatabaseName = "Data_Base";
  Q_Categoria.SQL.SetText("SELECT /*PRG #1757*/ * FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA\n"
                          " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA");
  Q_TotalLote.SQL.SetText("SELECT /*PRG #1757*/ NVL(SUM(QUANTIDADE), 0) QUANTIDADE FROM NORVA_MAT.LOTE_VALIDADE\n"
                          " WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA");
  Q_Bem.SQL.SetText("SELECT /*PRG #1757*/ DESCRICAO, ID_BEM FROM NORVA_FIS.BEM WHERE CODIGO_BEM = :CODIGO_BEM");
  Q_Objeto_Custo_Empenho.SQL.SetText(
      "SELECT /*PRG #1757*/ O.*, O.CODIGO_MATERIAL, O.CODIGO_ALMOXARIFADO, O.SEQUENCIAL_NOTA_ENTRADA\n"
      "  FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O\n"
      " WHERE O.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND O.CODIGO_MATERIAL = :CODIGO_MATERIAL\n"
      "   AND O.CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO");
  Q_SeriePlaca.SQL.SetText("SELECT /*PRG #1757*/ * FROM NORVA_MAT.ITEM_ENTRADA_BEM\n"
                           " WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA ORDER BY ID_ITEM_ENTRADA_BEM");

  PageControl1 = Add<TPageControl>(this, "PageControl1", {.Align = alClient});
  TabSheetItem = Add<TTabSheet>(this, "TabSheetItem", {.Parent = PageControl1, .Caption = "Item"});
  TabSheetIcmsSt = Add<TTabSheet>(this, "TabSheetIcmsSt", {.Parent = PageControl1, .Caption = "ICMS ST"});
  TabSheetImportacao = Add<TTabSheet>(this, "TabSheetImportacao", {.Parent = PageControl1, .Caption = "Importação"});
  TabSheetPatrimonio = Add<TTabSheet>(this, "TabSheetPatrimonio", {.Parent = PageControl1, .Caption = "Patrimônio"});
  for (TTabSheet* aba : {TabSheetItem, TabSheetIcmsSt, TabSheetImportacao, TabSheetPatrimonio})
    aba->SetPageControl(PageControl1);
  PageControl1->SetActivePage(TabSheetItem);

  TWinControl* P = TabSheetItem;
  Label1 = Add<TLabel>(this, "Label1", {.Parent = P, .Caption = "Material"});
  DBEdit1 = Add<TDBEdit>(this, "DBEdit1", {.Parent = P, .DataSource = DS, .DataField = "CODIGO_MATERIAL"});
  b_fornecedor = Add<TSpeedButton>(this, "b_fornecedor", {.Parent = P, .Caption = "..."});
  Edit1 = Add<TEdit>(this, "Edit1", {.Parent = P, .ReadOnly = true});
  Label11 = Add<TLabel>(this, "Label11", {.Parent = P, .Caption = "Almoxarifado"});
  DBEdit11 = Add<TDBEdit>(this, "DBEdit11", {.Parent = P, .DataSource = DS, .DataField = "CODIGO_ALMOXARIFADO"});
  b_almoxarifado = Add<TSpeedButton>(this, "b_almoxarifado", {.Parent = P, .Caption = "..."});
  Label13 = Add<TLabel>(this, "Label13", {.Parent = P, .Caption = "Quantidade Compra"});
  DBEdit13 = Add<TDBEdit>(this, "DBEdit13", {.Parent = P, .DataSource = DS, .DataField = "QUANTIDADE_CONVERSAO"});
  Label12 = Add<TLabel>(this, "Label12", {.Parent = P, .Caption = "Desconto"});
  DBEdit12 = Add<TDBEdit>(this, "DBEdit12", {.Parent = P, .DataSource = DS, .DataField = "PERCENTUAL_DESCONTO_ITEM"});
  DBEdit17 = Add<TDBEdit>(this, "DBEdit17", {.Parent = P, .DataSource = DS, .DataField = "VALOR_DESCONTO_ITEM"});
  Label18 = Add<TLabel>(this, "Label18", {.Parent = P, .Caption = "CFOP"});
  DBEdit18 = Add<TDBEdit>(this, "DBEdit18", {.Parent = P, .DataSource = DS, .DataField = "CODIGO_NATUREZA_OPERACAO",
                                             .OnExit = Bind(this, &F::DBEdit18Exit)});
  LabelNotaRemessa = Add<TLabel>(this, "LabelNotaRemessa", {.Parent = P, .Caption = "Nota Remessa"});
  edtNotaRemessa = Add<TDBEdit>(this, "edtNotaRemessa", {.Parent = P, .DataSource = DS, .DataField = "NOTA_REMESSA"});
  Label4 = Add<TLabel>(this, "Label4", {.Parent = P, .Caption = "ICMS"});
  DBEdit4 = Add<TDBEdit>(this, "DBEdit4", {.Parent = P, .DataSource = DS, .DataField = "ICMS"});
  DBEdit44 = Add<TDBEdit>(this, "DBEdit44", {.Parent = P, .DataSource = DS, .DataField = "VALOR_ICMS_NFE"});
  DBEdit16 = Add<TDBEdit>(this, "DBEdit16", {.Parent = P, .DataSource = DS, .DataField = "REDUCAO_ICMS"});
  DBEdit37 = Add<TDBEdit>(this, "DBEdit37", {.Parent = P, .DataSource = DS, .DataField = "ALIQUOTA_ICMS_INTERNO"});
  DBEdit45 = Add<TDBEdit>(this, "DBEdit45", {.Parent = P, .DataSource = DS, .DataField = "DIFERENCIAL_ALIQUOTA"});
  edtIcmsDiferido = Add<TDBEdit>(this, "edtIcmsDiferido", {.Parent = P, .DataSource = DS, .DataField = "ICMS_DIFERIDO"});
  Label5 = Add<TLabel>(this, "Label5", {.Parent = P, .Caption = "IPI"});
  DBEdit5 = Add<TDBEdit>(this, "DBEdit5", {.Parent = P, .DataSource = DS, .DataField = "IPI"});
  DBEdit48 = Add<TDBEdit>(this, "DBEdit48", {.Parent = P, .DataSource = DS, .DataField = "VALOR_IPI_NFE"});
  Label53 = Add<TLabel>(this, "Label53", {.Parent = P, .Caption = "PIS/COFINS"});
  DBEdit53 = Add<TDBEdit>(this, "DBEdit53", {.Parent = P, .DataSource = DS, .DataField = "ALIQUOTA_PERCENTUAL_PIS"});
  DBEdit56 = Add<TDBEdit>(this, "DBEdit56", {.Parent = P, .DataSource = DS, .DataField = "VALOR_PIS_NFE"});
  DBEdit54 = Add<TDBEdit>(this, "DBEdit54", {.Parent = P, .DataSource = DS, .DataField = "ALIQUOTA_PERCENTUAL_COFINS"});
  DBEdit57 = Add<TDBEdit>(this, "DBEdit57", {.Parent = P, .DataSource = DS, .DataField = "VALOR_COFINS_NFE"});
  DBText14 = Add<TDBText>(this, "DBText14", {.Parent = P, .DataSource = DS, .DataField = "DESCRICAO_BASE_CREDITO"});
  DBText15 = Add<TDBText>(this, "DBText15", {.Parent = P, .DataSource = DS, .DataField = "DESCRICAO_TIPO_CREDITO"});

  P = TabSheetIcmsSt;
  GrAproveitamentoCredito = Add<TGroupBox>(this, "GrAproveitamentoCredito", {.Parent = P, .Caption = "Aproveitamento de Crédito"});
  DBEditBaseST = Add<TDBEdit>(this, "DBEditBaseST", {.Parent = GrAproveitamentoCredito, .DataSource = DS, .DataField = "BASE_CALCULO_ICMS_ST"});
  DBEditAliquotaST = Add<TDBEdit>(this, "DBEditAliquotaST", {.Parent = GrAproveitamentoCredito, .DataSource = DS, .DataField = "ALIQUOTA_ICMS_ST"});
  DBEditReducaoST = Add<TDBEdit>(this, "DBEditReducaoST", {.Parent = GrAproveitamentoCredito, .DataSource = DS, .DataField = "ALIQUOTA_REDUCAO_ICMS_ST"});
  DBEditValorST = Add<TDBEdit>(this, "DBEditValorST", {.Parent = GrAproveitamentoCredito, .DataSource = DS, .DataField = "VALOR_ICMS_ST"});
  GrSemAproveitamentoCredito = Add<TGroupBox>(this, "GrSemAproveitamentoCredito", {.Parent = P, .Caption = "Sem Aproveitamento de Crédito"});
  DBLCBFormatoICMSST = Add<TDBLookupComboBox>(this, "DBLCBFormatoICMSST", {.Parent = GrSemAproveitamentoCredito, .DataSource = DS, .DataField = "FORMATO_ICMS_ST_RETIDO"});
  DBEditBaseSTRetido = Add<TDBEdit>(this, "DBEditBaseSTRetido", {.Parent = GrSemAproveitamentoCredito, .DataSource = DS, .DataField = "BASE_CALCULO_ICMS_ST_RETIDO"});
  DBEditAliquotaSTRetido = Add<TDBEdit>(this, "DBEditAliquotaSTRetido", {.Parent = GrSemAproveitamentoCredito, .DataSource = DS, .DataField = "ALIQUOTA_ICMS_ST_RETIDO"});
  DBEditReducaoSTRetido = Add<TDBEdit>(this, "DBEditReducaoSTRetido", {.Parent = GrSemAproveitamentoCredito, .DataSource = DS, .DataField = "ALIQUOTA_RED_ICMS_ST_RETIDO"});
  DbEdtValorSAproveitamentoICMSST = Add<TDBEdit>(this, "DbEdtValorSAproveitamentoICMSST", {.Parent = GrSemAproveitamentoCredito, .DataSource = DS, .DataField = "VALOR_ICMS_ST_RETIDO"});

  P = TabSheetImportacao;
  LabelUfDesembaraco = Add<TLabel>(this, "LabelUfDesembaraco", {.Parent = P, .Caption = "UF Desembaraço"});
  DBEdit66 = Add<TDBEdit>(this, "DBEdit66", {.Parent = P, .DataSource = DS, .DataField = "UF_DESEMBARACO"});
  cxDBRadioGroup2 = Add<TDBRadioGroup>(this, "cxDBRadioGroup2", {.Parent = P, .DataSource = DS, .DataField = "TIPO_DI",
      .Items = {"Declaração de Importação", "Declaração Simplificada de Importação"}});
  {
    TStringList valores;
    valores.Add("0");
    valores.Add("1");
    cxDBRadioGroup2->SetValues(std::move(valores));
  }
  DBEdit62 = Add<TDBEdit>(this, "DBEdit62", {.Parent = P, .DataSource = DS, .DataField = "NUMERO_DI"});
  cxDBDateEdit1 = Add<TDBDateEdit>(this, "cxDBDateEdit1", {.Parent = P, .DataSource = DS, .DataField = "DATA_REGISTRO_DI"});
  DBEdtExportador = Add<TDBEdit>(this, "DBEdtExportador", {.Parent = P, .DataSource = DS, .DataField = "CODIGO_FORNECEDOR_EXPORTADOR"});
  DBEdit67 = Add<TDBEdit>(this, "DBEdit67", {.Parent = P, .DataSource = DS, .DataField = "LOCAL_DESEMBARACO"});
  cxDBDateEdit2 = Add<TDBDateEdit>(this, "cxDBDateEdit2", {.Parent = P, .DataSource = DS, .DataField = "DATA_DESEMBARACO"});
  DBEdit26 = Add<TDBEdit>(this, "DBEdit26", {.Parent = P, .DataSource = DS, .DataField = "BASE_CALCULO_IMPORTACAO"});
  DBEdit36 = Add<TDBEdit>(this, "DBEdit36", {.Parent = P, .DataSource = DS, .DataField = "DESPESAS_ADUANEIRAS"});
  DBEdit64 = Add<TDBEdit>(this, "DBEdit64", {.Parent = P, .DataSource = DS, .DataField = "IOF"});
  rgTipoIntermediador = Add<TDBRadioGroup>(this, "rgTipoIntermediador", {.Parent = P, .DataSource = DS,
      .DataField = "IMPORT_TIPO_INTERMEDIADOR",
      .Items = {"Importação por conta própria", "Importação por conta e ordem", "Importação por encomenda"}});
  {
    TStringList valores;
    valores.Add("1");
    valores.Add("2");
    valores.Add("3");
    rgTipoIntermediador->SetValues(std::move(valores));
  }
  lblIntermediador = Add<TLabel>(this, "lblIntermediador", {.Parent = P, .Caption = "Intermediador"});
  DBEdtIntermediador = Add<TDBEdit>(this, "DBEdtIntermediador", {.Parent = P, .DataSource = DS, .DataField = "IMPORT_ID_ENTIDADE_INTER"});
  b_intermediador = Add<TSpeedButton>(this, "b_intermediador", {.Parent = P, .Caption = "..."});
  DBTxtIntermediador = Add<TDBText>(this, "DBTxtIntermediador", {.Parent = P, .DataSource = DS, .DataField = "NOME_INTERMEDIADOR"});

  P = TabSheetPatrimonio;
  LabelBem = Add<TLabel>(this, "LabelBem", {.Parent = P, .Caption = "Bem"});
  DBEditCodigoBem = Add<TDBEdit>(this, "DBEditCodigoBem", {.Parent = P, .DataSource = DS, .DataField = "CODIGO_BEM"});
  b_bem = Add<TSpeedButton>(this, "b_bem", {.Parent = P, .Caption = "..."});
  FirstTabField = DBEdit1;
}

void TF_Nota_Entrada_Detalhe_Item::FormCreate(TObject* Sender) {
  FirstTabField = DBEdit1;
  TF_DetailGrid2::FormCreate(Sender);
}

TQuery& TF_Nota_Entrada_Detalhe_Item::Item() { return Detalhe->Q_Item_Entrada; }
TQuery& TF_Nota_Entrada_Detalhe_Item::Nota() { return *Detalhe->MainTable; }

void TF_Nota_Entrada_Detalhe_Item::AbreCategoria() {
  Q_Categoria.Close();
  Q_Categoria.ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetValue(Nota().FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value());
  Q_Categoria.Open();
  controle_patrimonial = static_cast<int>(Num(Q_Categoria, "CONTROLE_PATRIMONIAL"));
  const std::string operacao = Q_Categoria.IsEmpty() ? std::string() : Q_Categoria.FieldByName("OPERACAO_CONTROLE_PATRIMONIAL").AsString();
  vOperacaoControlePatrimonial = operacao.substr(0, operacao.empty() ? 0 : 1);
}

void TF_Nota_Entrada_Detalhe_Item::FormShow(TObject* Sender) {
  executaVerificaSituacao = false;
  TF_DetailGrid2::FormShow(Sender);
  AbreCategoria();
  validaBaseCiap = true;
  executaVerificaSituacao = true;
}

void TF_Nota_Entrada_Detalhe_Item::DBEdit18Exit(TObject*) {
  TQuery& item = Item();
  TQuery& nota = Nota();
  TField& cfop = item.FieldByName("CODIGO_NATUREZA_OPERACAO");
  auto recusa = [this](const std::string& mensagem) {
    MessageDlg(mensagem, mtError, {mbOK});
    if (DBEdit18->CanFocus()) DBEdit18->SetFocus();
    Abort();
  };
  // 2.
  if (cfop.IsNull() || cfop.AsString().empty()) {
    if (Editando(item)) cfop.Clear();
    Abort();
  }
  const double codigo = cfop.AsFloat();
  const bool paraguai = RetornaConfig("CODIGO_PAIS_EMPRESA").AsFloat() == 5860;
  // 3. The CFOP's PIS/COFINS credit base and type.
  if (!paraguai) {
    if (!ValidaCfopEntrada(codigo)) {
      if (DBEdit18->CanFocus()) DBEdit18->SetFocus();
      Abort();
    }
    TQuery credito("Q_BaseCreditoCFOP");
    credito.DatabaseName = "Data_Base";
    credito.SQL.SetText("SELECT /*PRG# 6775*/ B.CODIGO_BASE_CREDITO, BP.DESCRICAO DESCRICAO_BASE_CREDITO,\n"
                        "       T.CODIGO_TIPO_CREDITO, TP.DESCRICAO DESCRICAO_TIPO_CREDITO\n"
                        "  FROM (SELECT MIN(CODIGO_BASE_CREDITO) CODIGO_BASE_CREDITO FROM NORVA_FIS.BASE_CREDITO_CFOP\n"
                        "         WHERE CODIGO_NATUREZA_OPERACAO = :CFOP) B\n"
                        "  CROSS JOIN (SELECT MIN(CODIGO_TIPO_CREDITO) CODIGO_TIPO_CREDITO FROM NORVA_FIS.TIPO_CREDITO_CFOP\n"
                        "               WHERE CODIGO_NATUREZA_OPERACAO = :CFOP) T\n"
                        "  LEFT JOIN NORVA_FIS.BASE_CREDITO_PIS_COFINS BP ON BP.CODIGO_BASE_CREDITO = B.CODIGO_BASE_CREDITO\n"
                        "  LEFT JOIN NORVA_FIS.TIPO_CREDITO_PIS_COFINS TP ON TP.CODIGO_TIPO_CREDITO = T.CODIGO_TIPO_CREDITO");
    credito.ParamByName("CFOP").SetAsFloat(codigo);
    credito.Open();
    if (credito.IsEmpty() || credito.FieldByName("CODIGO_BASE_CREDITO").IsNull() ||
        credito.FieldByName("CODIGO_TIPO_CREDITO").IsNull()) {
      if (!Editando(item)) item.Edit();
      for (const char* campo : {"CODIGO_BASE_CREDITO", "DESCRICAO_BASE_CREDITO", "CODIGO_TIPO_CREDITO", "DESCRICAO_TIPO_CREDITO"})
        if (TField* f = item.FindField(campo)) f->Clear();
      recusa("É necessário parametrizar a Base de Crédito e o Tipo de Crédito no cadastro de Natureza de Operação, "
             "para o CFOP " + FormatFloat("0", codigo) + "! Por favor, verifique!");
    }
    if (!Editando(item)) item.Edit();
    const bool mudou = Cfop_Old != codigo;
    if (mudou || item.FieldByName("CODIGO_BASE_CREDITO").IsNull()) {
      item.FieldByName("CODIGO_BASE_CREDITO").SetValue(credito.FieldByName("CODIGO_BASE_CREDITO").Value());
      item.FieldByName("DESCRICAO_BASE_CREDITO").SetValue(credito.FieldByName("DESCRICAO_BASE_CREDITO").Value());
    }
    if (mudou || item.FieldByName("CODIGO_TIPO_CREDITO").IsNull()) {
      item.FieldByName("CODIGO_TIPO_CREDITO").SetValue(credito.FieldByName("CODIGO_TIPO_CREDITO").Value());
      item.FieldByName("DESCRICAO_TIPO_CREDITO").SetValue(credito.FieldByName("DESCRICAO_TIPO_CREDITO").Value());
    }
  }
  Cfop_Old = codigo;
  // 4. The nature against the states of company and partner.
  TQuery natureza("Q_NaturezaCfop");
  natureza.DatabaseName = "Data_Base";
  natureza.SQL.SetText("SELECT /*PRG #1757*/ TIPO_NATUREZA, NOME FROM NORVA_MAT.NATUREZA_OPERACAO\n"
                       " WHERE CODIGO_NATUREZA_OPERACAO = :CFOP");
  natureza.ParamByName("CFOP").SetAsFloat(codigo);
  natureza.Open();
  if (natureza.IsEmpty()) recusa("CFOP inexistente !");
  if (Num(nota, "EH_FRETE") == 0) {
    const std::string tipo = natureza.FieldByName("TIPO_NATUREZA").AsString();
    const std::string ufEmpresa = nota.FieldByName("UF_EMPRESA").AsString();
    const std::string ufParte = nota.FieldByName("UF_CLIENTE_FORNECEDOR").AsString();
    if (!paraguai && ufEmpresa == ufParte && tipo != "DE")
      recusa("Não pode utilizar este CFOP, pois não é de Dentro do Estado!");
    if (!paraguai && ufParte == "EX" && tipo != "EI")
      recusa("Não pode utilizar esta CFOP, pois não é Exportação/Importação !");
    if (!paraguai && ufEmpresa != ufParte && ufParte != "EX" && tipo != "FE")
      recusa("Não pode utilizar este CFOP, pois não é Fora do Estado!");
    if (!Editando(item)) item.Edit();
    item.FieldByName("DESCRICAO_NATUREZA_OPERACAO").SetValue(natureza.FieldByName("NOME").Value());
  }
  // 5.
  Valor_Unitario(this);
}

bool TF_Nota_Entrada_Detalhe_Item::validaSomaParcelaCIAPBem() {
  const std::string op = vOperacaoControlePatrimonial;
  if (controle_patrimonial != 1 || (op != "A" && op != "T")) {
    validaBaseCiap = true;
    return true;
  }
  TQuery& item = Item();
  bool resultado = true;
  if (validaBaseCiap && Num(item, "GERAR_CIAP_BEM") == 1) {
    TQuery ciap("Q_CiapBem");
    ciap.DatabaseName = "Data_Base";
    ciap.SQL.SetText("SELECT /*PRG #1757*/ COUNT(*) PARCELAS, NVL(SUM(VALOR), 0) TOTAL_PARCELAS\n"
                     "  FROM NORVA_MAT.ITEM_ENTRADA_BEM_CIAP WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA");
    ciap.ParamByName("SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(Num(item, "SEQUENCIAL_ITEM_ENTRADA"));
    ciap.Open();
    const double parcelas = ciap.FieldByName("PARCELAS").AsFloat();
    const double total = ciap.FieldByName("TOTAL_PARCELAS").AsFloat();
    const double base = Num(item, "VALOR_BASE_CIAP_BEM");
    if (parcelas == 0) {
      MessageDlg("As parcelas do CIAP não foram geradas. \nPor favor, verifique na aba CIAP dentro da aba Patrimônio!",
                 mtInformation, {mbOK});
      resultado = false;
    } else if (parcelas != Num(item, "NUMERO_PARCELA_CIAP_BEM")) {
      MessageDlg("A quantidade de parcelas do CIAP não confere com o número de parcelas informado. \n"
                 "Por favor, verifique na aba CIAP dentro da aba Patrimônio!",
                 mtInformation, {mbOK});
      resultado = false;
    } else if (std::round(total * 10000) != std::round(base * 10000)) {
      MessageDlg("A Soma das parcelas do CIAP (R$ " + FormatFloat("#,##0.00", total) +
                     ") não confere com o valor do Crédito (R$ " + FormatFloat("#,##0.00", base) +
                     "). \nPor favor, verifique os valores na aba CIAP dentro da aba Patrimônio!",
                 mtInformation, {mbOK});
      resultado = false;
    }
  }
  validaBaseCiap = true;
  return resultado;
}

bool TF_Nota_Entrada_Detalhe_Item::GerarBem() {
  TQuery& item = Item();
  const std::string op = vOperacaoControlePatrimonial;
  if (controle_patrimonial != 1 || (op != "A" && op != "T")) return true;
  auto vazio = [&](const char* campo) { return item.FieldByName(campo).IsNull() || item.FieldByName(campo).AsString().empty(); };
  if (vazio("DESCRICAO_BEM") && vazio("ID_CATEGORIA_BEM") && vazio("ID_MARCA_BEM") && vazio("ID_MODELO_BEM") &&
      Num(item, "GERAR_CIAP_BEM") != 1)
    return true;
  const double sequencial = Num(item, "SEQUENCIAL_ITEM_ENTRADA");
  Executa("BEGIN NORVA_MAT.PKG_ITEM_ENTRADA.GERA_ITEM_ENTRADA_BEM(:SEQUENCIAL_ITEM_ENTRADA, :QUANTIDADE_NEW); END;",
          {{"SEQUENCIAL_ITEM_ENTRADA", Variant(sequencial)}, {"QUANTIDADE_NEW", Variant(Num(item, "QUANTIDADE_UND"))}});
  Executa("BEGIN NORVA_MAT.PKG_ITEM_ENTRADA.EXCLUIR_BEM(:SEQUENCIAL_ITEM_ENTRADA); END;",
          {{"SEQUENCIAL_ITEM_ENTRADA", Variant(sequencial)}});
  // A code another asset holds, in any company, gives way to the next free one.
  double codigo = Num(item, "CODIGO_BEM_INICIAL");
  TQuery ocupado("Q_CodigoBem");
  ocupado.DatabaseName = "Data_Base";
  ocupado.SQL.SetText("SELECT /*PRG #1757*/ ID_BEM FROM NORVA_FIS.BEM WHERE CODIGO_BEM = :CODIGO_BEM"
                      " AND NVL(SEQUENCIAL_ITEM_ENTRADA, -1) <> :SEQUENCIAL_ITEM_ENTRADA");
  ocupado.ParamByName("CODIGO_BEM").SetAsFloat(codigo);
  ocupado.ParamByName("SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(sequencial);
  ocupado.Open();
  if (!ocupado.IsEmpty()) {
    TQuery proximo("Q_ProximoBem");
    proximo.DatabaseName = "Data_Base";
    proximo.SQL.SetText("SELECT /*PRG #1757*/ NVL(MAX(CODIGO_BEM), 0) + 1 PROXIMO FROM NORVA_FIS.BEM");
    proximo.Open();
    codigo = proximo.FieldByName("PROXIMO").AsFloat();
    Executa("BEGIN NORVA_MAT.PKG_ITEM_ENTRADA.INCLUIR_BEM(:SEQUENCIAL_NOTA_ENTRADA, :QUANTIDADE, :SEQUENCIAL_ITEM_ENTRADA,"
            " :DESCRICAO_BEM, :COMPLEMENTO_BEM, :ID_CATEGORIA_BEM, :ID_MARCA_BEM, :ID_MODELO_BEM, :VALOR_TOTAL,"
            " :VALOR_BASE_DEPRECIACAO_BEM, :VIDA_UTIL_BEM, :TAXA_DEPRECIACAO_BEM, :VALOR_DEPRECIACAO_ACUMULADA,"
            " :CODIGO_OBJETO_CUSTO_BEM, :ID_LOCAL_BEM, :RESPONSAVEL_BEM, :ID_BEM, :OBSERVACAO_LOCAL_BEM, :CODIGO_BEM_INICIAL,"
            " :VALOR_BASE_CIAP, :CREDITA_PIS, :ALIQUOTA_PIS, :CREDITA_COFINS, :ALIQUOTA_COFINS, :ID_AGREGADO,"
            " :NUMERO_PARCELA_CIAP_BEM, :VALOR_ORIGINAL_CIAP_BEM); END;",
            {{"SEQUENCIAL_NOTA_ENTRADA", Variant(Num(item, "SEQUENCIAL_NOTA_ENTRADA"))},
             {"QUANTIDADE", Variant(Num(item, "QUANTIDADE_UND"))},
             {"SEQUENCIAL_ITEM_ENTRADA", Variant(sequencial)},
             {"DESCRICAO_BEM", TextoOuNulo(item, "DESCRICAO_BEM")},
             {"COMPLEMENTO_BEM", TextoOuNulo(item, "COMPLEMENTO_BEM")},
             {"ID_CATEGORIA_BEM", NumeroOuNulo(item, "ID_CATEGORIA_BEM")},
             {"ID_MARCA_BEM", NumeroOuNulo(item, "ID_MARCA_BEM")},
             {"ID_MODELO_BEM", NumeroOuNulo(item, "ID_MODELO_BEM")},
             {"VALOR_TOTAL", Variant(Num(item, "VALOR_UNITARIO_ITEM"))},
             {"VALOR_BASE_DEPRECIACAO_BEM", Variant(Num(item, "VALOR_BASE_DEPRECIACAO_BEM"))},
             {"VIDA_UTIL_BEM", Variant(Num(item, "VIDA_UTIL_BEM"))},
             {"TAXA_DEPRECIACAO_BEM", Variant(Num(item, "TAXA_DEPRECIACAO_BEM"))},
             {"VALOR_DEPRECIACAO_ACUMULADA", Variant(Num(item, "VALOR_DEPRECIACAO_ACUMULADA"))},
             {"CODIGO_OBJETO_CUSTO_BEM", TextoOuNulo(item, "CODIGO_OBJETO_CUSTO_BEM")},
             {"ID_LOCAL_BEM", TextoOuNulo(item, "ID_LOCAL_BEM")},
             {"RESPONSAVEL_BEM", TextoOuNulo(item, "RESPONSAVEL_BEM")},
             {"ID_BEM", NumeroOuNulo(item, "ID_BEM")},
             {"OBSERVACAO_LOCAL_BEM", TextoOuNulo(item, "OBSERVACAO_LOCAL_BEM")},
             {"CODIGO_BEM_INICIAL", Variant(FormatFloat("0", codigo))},
             {"VALOR_BASE_CIAP", Variant(Num(item, "VALOR_BASE_CIAP_BEM"))},
             {"CREDITA_PIS", Variant(Num(item, "CREDITA_PIS"))},
             {"ALIQUOTA_PIS", Variant(Num(item, "ALIQUOTA_PIS"))},
             {"CREDITA_COFINS", Variant(Num(item, "CREDITA_COFINS"))},
             {"ALIQUOTA_COFINS", Variant(Num(item, "ALIQUOTA_COFINS"))},
             {"ID_AGREGADO", TextoOuNulo(item, "ID_AGREGADO")},
             {"NUMERO_PARCELA_CIAP_BEM", Variant(Num(item, "NUMERO_PARCELA_CIAP_BEM"))},
             {"VALOR_ORIGINAL_CIAP_BEM", Variant(Num(item, "VALOR_ORIGINAL_CIAP_BEM"))}});
    if (Editando(item)) item.FieldByName("CODIGO_BEM_INICIAL").SetAsFloat(codigo);
  }
  Q_SeriePlaca.Close();
  Q_SeriePlaca.ParamByName("SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(sequencial);
  Q_SeriePlaca.Open();
  return true;
}

void TF_Nota_Entrada_Detalhe_Item::atualizaDadosBemPatrimonio() {
  TQuery& item = Item();
  Executa("UPDATE /*PRG #1757*/ NORVA_FIS.BEM SET DESCRICAO = :DESCRICAO, COMPLEMENTO = :COMPLEMENTO,\n"
          "       ID_CATEGORIA = :ID_CATEGORIA, ID_MARCA_BEM = :ID_MARCA_BEM, ID_MODELO_BEM = :ID_MODELO_BEM,\n"
          "       VALOR_AQUISICAO = :VALOR_AQUISICAO, VALOR_BASE_DEPRECIACAO = :VALOR_BASE_DEPRECIACAO,\n"
          "       VALOR_DEPRECIACAO_ACUMULADA = :VALOR_DEPRECIACAO_ACUMULADA, VIDA_UTIL = :VIDA_UTIL,\n"
          "       TAXA_DEPRECIACAO = :TAXA_DEPRECIACAO, CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, ID_LOCAL = :ID_LOCAL,\n"
          "       RESPONSAVEL = :RESPONSAVEL, OBSERVACAO_LOCAL = :OBSERVACAO_LOCAL, VALOR_BASE_CIAP = :VALOR_BASE_CIAP,\n"
          "       CREDITA_PIS = :CREDITA_PIS, ALIQUOTA_PIS = :ALIQUOTA_PIS, CREDITA_COFINS = :CREDITA_COFINS,\n"
          "       ALIQUOTA_COFINS = :ALIQUOTA_COFINS, NUMERO_PARCELA_CIAP = :NUMERO_PARCELA_CIAP,\n"
          "       VALOR_ORIGINAL_CIAP = :VALOR_ORIGINAL_CIAP\n"
          " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND CODIGO_BEM = :CODIGO_BEM_INICIAL",
          {{"DESCRICAO", TextoOuNulo(item, "DESCRICAO_BEM")},
           {"COMPLEMENTO", TextoOuNulo(item, "COMPLEMENTO_BEM")},
           {"ID_CATEGORIA", NumeroOuNulo(item, "ID_CATEGORIA_BEM")},
           {"ID_MARCA_BEM", NumeroOuNulo(item, "ID_MARCA_BEM")},
           {"ID_MODELO_BEM", NumeroOuNulo(item, "ID_MODELO_BEM")},
           {"VALOR_AQUISICAO", NumeroOuNulo(item, "VALOR_UNITARIO_ITEM")},
           {"VALOR_BASE_DEPRECIACAO", NumeroOuNulo(item, "VALOR_BASE_DEPRECIACAO_BEM")},
           {"VALOR_DEPRECIACAO_ACUMULADA", NumeroOuNulo(item, "VALOR_DEPRECIACAO_ACUMULADA")},
           {"VIDA_UTIL", NumeroOuNulo(item, "VIDA_UTIL_BEM")},
           {"TAXA_DEPRECIACAO", NumeroOuNulo(item, "TAXA_DEPRECIACAO_BEM")},
           {"CODIGO_OBJETO_CUSTO", NumeroOuNulo(item, "CODIGO_OBJETO_CUSTO_BEM")},
           {"ID_LOCAL", NumeroOuNulo(item, "ID_LOCAL_BEM")},
           {"RESPONSAVEL", TextoOuNulo(item, "RESPONSAVEL_BEM")},
           {"OBSERVACAO_LOCAL", TextoOuNulo(item, "OBSERVACAO_LOCAL_BEM")},
           {"VALOR_BASE_CIAP", NumeroOuNulo(item, "VALOR_BASE_CIAP_BEM")},
           {"CREDITA_PIS", NumeroOuNulo(item, "CREDITA_PIS")},
           {"ALIQUOTA_PIS", NumeroOuNulo(item, "ALIQUOTA_PIS")},
           {"CREDITA_COFINS", NumeroOuNulo(item, "CREDITA_COFINS")},
           {"ALIQUOTA_COFINS", NumeroOuNulo(item, "ALIQUOTA_COFINS")},
           {"NUMERO_PARCELA_CIAP", NumeroOuNulo(item, "NUMERO_PARCELA_CIAP_BEM")},
           {"VALOR_ORIGINAL_CIAP", NumeroOuNulo(item, "VALOR_ORIGINAL_CIAP_BEM")},
           {"CODIGO_EMPRESA", Variant(Num(item, "CODIGO_EMPRESA"))},
           {"CODIGO_BEM_INICIAL", Variant(Num(item, "CODIGO_BEM_INICIAL"))}});
}

double TF_Nota_Entrada_Detalhe_Item::CustoItemEstoque(const TDataSet& l, double& Divisor) {
  Divisor = Num(l, "QUANTIDADE_UND");
  const double bruto = Num(l, "VALOR_MERCADORIA") + Num(l, "VALOR_DESCONTO_ITEM");
  double participacao = 0;
  if (Num(l, "TOTAL_PRODUTOS_NOTA") != 0) {
    // Whole hundredths of the item's share of the note's products.
    participacao = TruncaDuasCasas(bruto * 100 / Num(l, "TOTAL_PRODUTOS_NOTA"));
  }
  const double desconto = RedondaFormatado(Num(l, "DESCONTOS_NOTA") * participacao / 100);
  const double despesas = RedondaFormatado(Num(l, "DESPESAS_ACESSORIAS_NOTA") * participacao / 100);
  const double frete = RedondaFormatado(Num(l, "VALOR_FRETE"));
  const double ipi = Num(l, "CREDITA_IPI") == 1 ? RedondaFormatado(Num(l, "IPI") * Num(l, "VALOR_MERCADORIA") / 100) : 0;
  double icms = 0;
  if (Num(l, "CREDITA_ICMS") == 1) {
    const double base = RedondaFormatado(bruto) - desconto;
    const double reduzida = RedondaFormatado(base - RedondaFormatado(Num(l, "REDUCAO_ICMS")) * base / 100);
    icms = RedondaFormatado(RedondaFormatado(Num(l, "ICMS")) * (reduzida != 0 ? reduzida : base) / 100);
  }
  const double pis = Num(l, "CREDITA_PIS") == 1 ? RedondaFormatado(Num(l, "VALOR_PIS_NFE")) : 0;
  const double cofins = Num(l, "CREDITA_COFINS") == 1 ? RedondaFormatado(Num(l, "VALOR_COFINS_NFE")) : 0;
  double st = 0, stRetido = 0;
  if (Num(l, "CREDITA_ICMS_ST") == 1) {
    st = RedondaFormatado(Num(l, "VALOR_ICMS_ST"));
    if (Num(l, "VALOR_ICMS_ST_RETIDO") > 0 && Num(l, "VALOR_ICMS_ST") == 0)
      stRetido = RedondaFormatado(Num(l, "VALOR_ICMS_ST_RETIDO"));
  }
  const double difal = RedondaFormatado(Num(l, "VALOR_DIFERENCIAL_ALIQUOTA"));
  return RedondaFormatado(RedondaFormatado(Num(l, "VALOR_IPI")) + RedondaFormatado(bruto) - ipi - icms - pis - cofins -
                          desconto + despesas + frete + st + stRetido + difal);
}

void TF_Nota_Entrada_Detalhe_Item::Valor_Unitario(TObject*) {
  if (!MainTable || !MainTable->Active() || !Editando(*MainTable)) return;
  TQuery& item = Item();
  TQuery& nota = Nota();
  const double inicio = Num(nota, "SEQUENCIAL_NOTA_ENTRADA");
  double chave = inicio, empresa = Num(nota, "CODIGO_EMPRESA");
  double devolucao = 0;
  if (chave != 0 && !nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").IsNull()) {
    const Variant d = BuscaCampo("NORVA_MAT.CATEGORIA_NOTA_ENTRADA", "DEVOLUCAO", "SEQUENCIAL_CATEGORIA_ENTRADA", "",
                                 nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value());
    devolucao = d.IsNull() ? 0 : d.AsFloat();
  }
  double parte = devolucao != 0 ? Num(nota, "CODIGO_CLIENTE") : Num(nota, "CODIGO_FORNECEDOR");
  // The chain of complements, each way; a note met again ends the walk.
  auto passo = [&](bool paraFrente) {
    TQuery q(paraFrente ? "Q_NF_Complementar" : "Q_NF_Origem");
    q.DatabaseName = "Data_Base";
    const char* const parteNe = paraFrente ? "NE2" : "NE";
    q.SQL.SetText(std::string("SELECT /*PRG #1757*/ ") + (paraFrente ? "NE2" : "NE") +
                  ".SEQUENCIAL_NOTA_ENTRADA, " + (paraFrente ? "NE2" : "NE") + ".CODIGO_EMPRESA,\n"
                  "       CASE WHEN NVL(C.DEVOLUCAO, 0) = 0 THEN " + parteNe + ".CODIGO_FORNECEDOR ELSE " + parteNe +
                  ".CODIGO_CLIENTE END COD_CLI_FOR, NVL(C.DEVOLUCAO, 0) DEVOLUCAO\n"
                  "  FROM NORVA_MAT.NOTA_ENTRADA NE\n"
                  "  JOIN NORVA_MAT.NOTA_ENTRADA NE2 ON NE2.CODIGO_EMPRESA = NE.CODIGO_EMPRESA\n"
                  "   AND NE2.NOTA_COMPLEMENTO = NE.NOTA_ENTRADA AND NE2.SERIE_COMPLEMENTO = NE.SERIE\n"
                  "  LEFT JOIN NORVA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = " +
                  std::string(paraFrente ? "NE2" : "NE") + ".SEQUENCIAL_CATEGORIA_ENTRADA\n"
                  " WHERE " + (paraFrente ? "NE" : "NE2") + ".SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                  "   AND NE.CODIGO_EMPRESA = :EMPRESA\n"
                  "   AND :CLI_FOR = CASE WHEN :DEVOLUCAO = 0 THEN " + parteNe + ".CODIGO_FORNECEDOR ELSE " +
                  parteNe + ".CODIGO_CLIENTE END\n"
                  " ORDER BY 1");
    q.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(chave);
    q.ParamByName("EMPRESA").SetAsFloat(empresa);
    q.ParamByName("CLI_FOR").SetAsFloat(parte);
    q.ParamByName("DEVOLUCAO").SetAsFloat(devolucao);
    q.Open();
    if (q.IsEmpty()) return false;
    chave = q.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat();
    empresa = q.FieldByName("CODIGO_EMPRESA").AsFloat();
    parte = q.FieldByName("COD_CLI_FOR").AsFloat();
    devolucao = q.FieldByName("DEVOLUCAO").AsFloat();
    return true;
  };
  std::set<double> vistas{chave};
  while (passo(true) && vistas.insert(chave).second) {
  }
  double total = 0, divisor = 0;
  vistas.clear();
  do {
    if (!vistas.insert(chave).second) break;
    double d = 0;
    if (chave != inicio) {
      TQuery q("Q_NF_Item");
      q.DatabaseName = "Data_Base";
      q.SQL.SetText("SELECT /*PRG #1757*/ I.*, N.CODIGO_INDICE, N.DATA_EMISSAO, N.CODIGO_EMPRESA,\n"
                    "       N.TOTAL_PRODUTOS TOTAL_PRODUTOS_NOTA, N.DESCONTOS DESCONTOS_NOTA,\n"
                    "       N.DESPESAS_ACESSORIAS DESPESAS_ACESSORIAS_NOTA, N.FRETE FRETE_NOTA\n"
                    "  FROM NORVA_MAT.ITEM_ENTRADA I JOIN NORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA\n"
                    " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND I.CODIGO_MATERIAL = :CODIGO_MATERIAL\n"
                    " ORDER BY I.SEQUENCIAL_ITEM_ENTRADA");
      q.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(chave);
      q.ParamByName("CODIGO_MATERIAL").SetAsFloat(Num(item, "CODIGO_MATERIAL"));
      q.Open();
      if (!q.IsEmpty()) {
        total = RedondaFormatado(total + CustoItemEstoque(q, d));
        divisor = d;
      }
    } else {
      item.FieldByName("CODIGO_EMPRESA").SetValue(nota.FieldByName("CODIGO_EMPRESA").Value());
      item.FieldByName("TOTAL_PRODUTOS_NOTA").SetValue(nota.FieldByName("TOTAL_PRODUTOS").Value());
      item.FieldByName("DESCONTOS_NOTA").SetValue(nota.FieldByName("DESCONTOS").Value());
      item.FieldByName("DESPESAS_ACESSORIAS_NOTA").SetValue(nota.FieldByName("DESPESAS_ACESSORIAS").Value());
      item.FieldByName("FRETE_NOTA").SetValue(nota.FieldByName("FRETE").Value());
      total = RedondaFormatado(total + CustoItemEstoque(item, d));
      divisor = d;
    }
  } while (passo(false));
  if (divisor == 0) divisor = 1;
  Custo_medio_unit_old = Num(item, "VALOR_UNITARIO");
  item.FieldByName("VALOR_UNITARIO").SetAsFloat(total / divisor);
  Custo_medio_unit_new = total / divisor;
}

void TF_Nota_Entrada_Detalhe_Item::verifica_situacao(const std::string& situacao_icms, const std::string& situacao_ipi,
                                                     const std::string& situacao_pis_cofins, bool,
                                                     bool, bool, bool atualiza_base_ipi, bool atualiza_valor_ipi,
                                                     bool atualiza_base_pis_cofins, bool atualiza_base_iss,
                                                     bool atualiza_valor_pis, bool atualiza_valor_cofins,
                                                     bool atualiza_valor_iss) {
  TQuery& nota = Nota();
  TQuery& item = Item();
  // 1.
  if (!executaVerificaSituacao || nota.FieldByName("SITUACAO").AsString() == "F" || !Editando(item)) return;
  AbreCategoria();
  // 2.
  const double inicial = Num(Q_Categoria, "NOTA_TRANSFERENCIA_ICMS") == 1 &&
                                 item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString() == "090"
                             ? Num(item, "ICMS")
                             : 0;
  // 3.
  TQuery s("Q_Situacoes");
  s.DatabaseName = "Data_Base";
  s.SQL.SetText(
      "SELECT /*PRG #1757*/\n"
      "  (SELECT NVL(CODIGO_TIPO_TRIBUTACAO, 0) FROM NORVA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :ICMS) TIPO_ICMS,\n"
      "  (SELECT NVL(SUBSTITUICAO_TRIBUTARIA, 0) FROM NORVA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :ICMS) ST,\n"
      "  (SELECT NVL(CODIGO_TIPO_REDUCAO, 0) FROM NORVA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :ICMS) REDUCAO,\n"
      "  (SELECT NVL(DIFERIMENTO, 0) FROM NORVA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :ICMS) DIFERIMENTO,\n"
      "  (SELECT NVL(CODIGO_TIPO_TRIBUTACAO, 0) FROM NORVA_FIS.SITUACAO_TRIBUTARIA_IPI WHERE CODIGO_SITUACAO_IPI = :IPI) TIPO_IPI,\n"
      "  (SELECT NVL(CODIGO_TIPO_TRIBUTACAO, 0) FROM NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS\n"
      "    WHERE CODIGO_SITUACAO_PIS_COFINS = :PIS) TIPO_PIS\n"
      "  FROM DUAL");
  s.ParamByName("ICMS").SetAsString(situacao_icms);
  s.ParamByName("IPI").SetAsString(situacao_ipi);
  s.ParamByName("PIS").SetAsString(situacao_pis_cofins);
  s.Open();
  const double tipoIcms = Num(s, "TIPO_ICMS"), st = Num(s, "ST"), reducao = Num(s, "REDUCAO"),
               diferimento = Num(s, "DIFERIMENTO"), tipoIpi = Num(s, "TIPO_IPI"), tipoPis = Num(s, "TIPO_PIS");
  // 4. Rate difference only for CFOPs from another state.
  {
    const Variant natureza = item.FieldByName("CODIGO_NATUREZA_OPERACAO").IsNull()
                                 ? Variant::Null()
                                 : BuscaCampo("NORVA_MAT.NATUREZA_OPERACAO", "TIPO_NATUREZA", "CODIGO_NATUREZA_OPERACAO",
                                              "", item.FieldByName("CODIGO_NATUREZA_OPERACAO").Value());
    const bool fe = !natureza.IsNull() && natureza.AsString() == "FE";
    Habilita(DBEdit45, false);
    Habilita(DBEdit37, fe);
  }
  // 5.
  if (tipoIcms != 1) {
    Habilita(DBEdit16, false);
    item.FieldByName("ICMS").SetAsFloat(inicial);
    item.FieldByName("REDUCAO_ICMS").SetAsFloat(0);
  } else if (reducao != 0) {
    Habilita(DBEdit16, true);
  } else {
    Habilita(DBEdit16, false);
    if (item.State() == dsEdit) item.FieldByName("REDUCAO_ICMS").SetAsFloat(0);
  }
  // 6.
  for (TDBEdit* e : {DBEditBaseST, DBEditAliquotaST, DBEditReducaoST, DBEditValorST}) Habilita(e, st == 1);
  GrAproveitamentoCredito->SetEnabled(st == 1);
  GrSemAproveitamentoCredito->SetEnabled(st != 1);
  if (st == 1) {
    DBLCBFormatoICMSST->SetEnabled(false);
    for (TDBEdit* e : {DBEditBaseSTRetido, DBEditAliquotaSTRetido, DBEditReducaoSTRetido, DbEdtValorSAproveitamentoICMSST})
      Habilita(e, false);
    item.FieldByName("FORMATO_ICMS_ST_RETIDO").Clear();
    for (const char* c : {"BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO"})
      item.FieldByName(c).SetAsFloat(0);
  } else {
    for (const char* c : {"BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST"})
      item.FieldByName(c).SetAsFloat(0);
    DBLCBFormatoICMSST->SetEnabled(true);
    Habilita(DbEdtValorSAproveitamentoICMSST, true);
    const double formato = Num(item, "FORMATO_ICMS_ST_RETIDO");
    const bool retido = formato == 1 || formato == 2;
    for (TDBEdit* e : {DBEditBaseSTRetido, DBEditAliquotaSTRetido, DBEditReducaoSTRetido}) Habilita(e, retido);
    if (retido && Num(item, "VALOR_ICMS_ST_RETIDO") == 0) item.FieldByName("VALOR_ICMS_ST").SetAsFloat(0);
  }
  // 7.
  Habilita(edtIcmsDiferido, diferimento == 1, clMenu);
  if (diferimento != 1) item.FieldByName("ICMS_DIFERIDO").SetAsFloat(0);
  // 9.-13. The bases and values the caller asked for; the situations zero what they exclude.
  const double d = Num(item, "DESPESAS_ACESSORIAS"), n = Num(item, "DESCONTO_NOTA");
  const bool semDesconto = Num(item, "NAO_CONSIDERA_DESCONTO") == 1;
  const double mercadoria = Num(item, "VALOR_MERCADORIA"), frete = Num(item, "VALOR_FRETE");
  if (tipoIpi == 1) {
    if (atualiza_base_ipi)
      item.FieldByName("BASE_CALCULO_IPI").SetAsFloat(mercadoria + d - (semDesconto ? 0 : n) + frete);
    if (atualiza_valor_ipi) item.FieldByName("VALOR_IPI_NFE").SetAsFloat(Num(item, "IPI") * Num(item, "BASE_CALCULO_IPI") / 100);
  } else {
    item.FieldByName("IPI").SetAsFloat(0);
    if (atualiza_base_ipi)
      item.FieldByName("BASE_CALCULO_IPI")
          .SetAsFloat(mercadoria + d - (semDesconto ? 0 : n) + Num(item, "VALOR_IPI") + frete);
    if (atualiza_valor_ipi) item.FieldByName("VALOR_IPI_NFE").SetAsFloat(0);
  }
  if (atualiza_base_pis_cofins && Num(nota, "CATEGORIA_NOTA_COMPLEMENTO") == 0) {
    item.FieldByName("BASE_CALCULO_PIS").SetAsFloat(mercadoria + d - n + frete);
    item.FieldByName("BASE_CALCULO_COFINS").SetAsFloat(mercadoria + d - n + frete);
  }
  if (tipoPis == 1 || tipoPis == 3) {
    if (atualiza_valor_pis)
      item.FieldByName("VALOR_PIS_NFE").SetAsFloat(Num(item, "ALIQUOTA_PERCENTUAL_PIS") * Num(item, "BASE_CALCULO_PIS") / 100);
    if (atualiza_valor_cofins) {
      if (Num(item, "VALOR_ICMS_DESTACADO_NFE") == 0)
        item.FieldByName("BASE_CALCULO_COFINS").SetValue(item.FieldByName("BASE_CALCULO_PIS").Value());
      item.FieldByName("VALOR_COFINS_NFE")
          .SetAsFloat(Num(item, "ALIQUOTA_PERCENTUAL_COFINS") * Num(item, "BASE_CALCULO_COFINS") / 100);
    }
  } else {
    for (const char* c : {"ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE", "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE"})
      item.FieldByName(c).SetAsFloat(0);
  }
  if (atualiza_base_iss) item.FieldByName("BASE_CALCULO_ISS").SetAsFloat(mercadoria + d - (semDesconto ? 0 : n));
  if (atualiza_valor_iss)
    item.FieldByName("VALOR_ISS").SetAsFloat(Num(item, "ALIQUOTA_ISS") * Num(item, "BASE_CALCULO_ISS") / 100);
}

bool TF_Nota_Entrada_Detalhe_Item::configurarCampoDesconto(double sequencial_item_entrada, double desconto_item,
                                                           const std::string& gravar_valor) {
  TQuery& nota = Nota();
  TQuery q("Q_DescontoItens");
  q.DatabaseName = "Data_Base";
  q.SQL.SetText("SELECT SUM(NVL(I.VALOR_DESCONTO_ITEM, 0)) DESCONTO FROM NORVA_MAT.ITEM_ENTRADA I\n"
                " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                "   AND (I.SEQUENCIAL_ITEM_ENTRADA <> :SEQUENCIAL_ITEM_ENTRADA OR :SEQUENCIAL_ITEM_ENTRADA = 0)");
  q.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(Num(nota, "SEQUENCIAL_NOTA_ENTRADA"));
  q.ParamByName("SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(sequencial_item_entrada);
  q.Open();
  const double total = Num(q, "DESCONTO") + desconto_item;
  Habilita(Detalhe->DBEdit8, total == 0, clMenu);
  if (gravar_valor == "S") {
    if (!Editando(nota)) nota.Edit();
    nota.FieldByName("DESCONTOS").SetAsFloat(total);
  }
  return true;
}

void TF_Nota_Entrada_Detalhe_Item::excluirCiapItem(double sequencialItemEntrada) {
  Executa("BEGIN\n  DELETE /*PRG #1757*/ FROM NORVA_MAT.ITEM_ENTRADA_BEM_CIAP"
          " WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA;\n  COMMIT;\nEND;",
          {{"SEQUENCIAL_ITEM_ENTRADA", Variant(sequencialItemEntrada)}});
}
