#include "printing/U_Rel_Nota_Entrada_Unica.h"

#include "core/rotinas_tela.h"
#include "framework/C_PesquisaGlobal2.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"
#include "platform/ui/declare.h"
#include "printing/U_Relatorio_Nota_Entrada_Unica.h"

TF_Rel_Nota_Entrada_Unica::TF_Rel_Nota_Entrada_Unica(TComponent* AOwner)
    : TF_Print_Form(AOwner), nota_(NotaChamadora(AOwner)) {
  using F = TF_Rel_Nota_Entrada_Unica;
  SetName("F_Rel_Nota_Entrada_Unica");
  SetCaption("Nota de Entrada");
  SetWidth(470);
  SetHeight(190);
  Declara(BuscaEmpresa, {.Sql = "SELECT CODIGO_EMPRESA, RAZAO_SOCIAL\nFROM NORVA_FIS.EMPRESA\n"
                                "WHERE CODIGO_EMPRESA = :CodEmpresa"});

  Label1 = Add<TLabel>(this, "Label1", {.Bounds = {12, 52, 60, 16}, .Caption = "Nota"});
  NotaEntradaID = Add<TEdit>(this, "NotaEntradaID", {.Bounds = {80, 48, 90, 22}, .ReadOnly = true});
  GroupBox1 = Add<TGroupBox>(this, "GroupBox1", {.Bounds = {8, 78, 450, 80}, .Caption = "Empresa"});
  Label2 = Add<TLabel>(this, "Label2", {.Parent = GroupBox1, .Bounds = {10, 22, 60, 16}, .Caption = "&Origem"});
  EmpresaOrigemID =
      Add<TEdit>(this, "EmpresaOrigemID", {.Parent = GroupBox1, .Bounds = {72, 18, 50, 22}, .ReadOnly = true});
  EmpresaOrigemRazaoSocial = Add<TEdit>(this, "EmpresaOrigemRazaoSocial",
                                        {.Parent = GroupBox1, .Bounds = {152, 18, 290, 22}, .ReadOnly = true});
  Label3 = Add<TLabel>(this, "Label3", {.Parent = GroupBox1, .Bounds = {10, 50, 60, 16}, .Caption = "&Destino"});
  EmpresaDestinoID =
      Add<TEdit>(this, "EmpresaDestinoID",
                 {.Parent = GroupBox1, .Bounds = {72, 46, 50, 22}, .OnExit = Bind(this, &F::EmpresaDestinoIDExit)});
  BtnPesquisaEmpresaDestino = Add<TSpeedButton>(this, "BtnPesquisaEmpresaDestino",
                                                {.Parent = GroupBox1,
                                                 .Bounds = {124, 46, 23, 22},
                                                 .Caption = "...",
                                                 .OnClick = Bind(this, &F::BtnPesquisaEmpresaDestinoClick)});
  EmpresaDestinoRazaoSocial = Add<TEdit>(this, "EmpresaDestinoRazaoSocial",
                                         {.Parent = GroupBox1, .Bounds = {152, 46, 290, 22}, .ReadOnly = true});
}

void TF_Rel_Nota_Entrada_Unica::FormShow(TObject* Sender) {
  TF_Print_Form::FormShow(Sender);
  TQuery& nota = *nota_.Q_Nota_Entrada;
  NotaEntradaID->SetText(Texto(nota, "NOTA_ENTRADA"));
  EmpresaOrigemID->SetText(Texto(nota, "CODIGO_EMPRESA"));
  EmpresaOrigemRazaoSocial->SetText(Texto(nota, "RAZAO_SOCIAL_EMPRESA"));
}

void TF_Rel_Nota_Entrada_Unica::EmpresaDestinoIDExit(TObject*) {
  EmpresaDestinoOK = false;
  const std::string texto = Trim(EmpresaDestinoID->Text());
  if (texto.empty()) return;
  BuscaEmpresa.Close();
  BuscaEmpresa.ParamByName("CodEmpresa").SetAsInteger(StrToInt(texto));  // the conversion error keeps the focus
  BuscaEmpresa.Open();
  EmpresaDestinoRazaoSocial->SetText(BuscaEmpresa.IsEmpty() ? std::string() : Texto(BuscaEmpresa, "RAZAO_SOCIAL"));
  EmpresaDestinoOK = !BuscaEmpresa.IsEmpty();
  BuscaEmpresa.Close();
}

void TF_Rel_Nota_Entrada_Unica::BtnPesquisaEmpresaDestinoClick(TObject*) {
  if (EmpresaDestinoID->Enabled()) EmpresaDestinoID->SetFocus();
  const Variant escolha = F_PesquisaGlobal2->Open(
      "SELECT CODIGO_EMPRESA \"Código Empresa\", RAZAO_SOCIAL \"Razão Social\" FROM NORVA_FIS.EMPRESA ", 1, 2, 1,
      pgWordSearch);
  if (escolha.IsNull()) return;
  EmpresaDestinoID->SetText(escolha.AsString());
  EmpresaDestinoIDExit(nullptr);
}

void TF_Rel_Nota_Entrada_Unica::B_VisualizaClick(TObject* Sender) {
  const std::string destino = Trim(EmpresaDestinoID->Text());
  if (destino.empty()) {
    MessageDlg("A empresa destino deve ser informada!", mtError, {mbOK});
    EmpresaDestinoID->SetFocus();
    return;
  }
  if (!EmpresaDestinoOK) {
    MessageDlg("A empresa " + EmpresaDestinoID->Text() + " não existe.", mtWarning, {mbOK});
    EmpresaDestinoID->SetFocus();
    return;
  }
  ComponentPtr<TF_Relatorio_Nota_Entrada_Unica> relatorio =
      MakeComponent<TF_Relatorio_Nota_Entrada_Unica>(this, *nota_.Q_Nota_Entrada);
  relatorio->EmpresaDestino = EmpresaDestinoID->Text();
  if (Sender == B_Visualiza) {
    relatorio->Preview();
  } else if (PrintDialog1->Execute()) {
    relatorio->QuickRep1.PrinterSetup.Copies = PrintDialog1->Copies();
    relatorio->Print();
  }
}
