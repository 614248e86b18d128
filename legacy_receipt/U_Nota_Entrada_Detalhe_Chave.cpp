// The supplier's access key at the tax authority: the query panel beside the key, its status
// line and icons, and the verdict the header rules read (ErroChaveAcessoSefaz). The requests
// themselves are receipt's TConsultaChaveAcesso, made for the note's own company.
#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"

#include "core/config_routines.h"
#include "platform/base/text.h"
#include "platform/ui/declare.h"

void TF_Nota_Entrada_Detalhe::CriaChaveSefaz() {
  using F = TF_Nota_Entrada_Detalhe;
  PnConsultaChaveAcesso = Add<TPanel>(this, "PnConsultaChaveAcesso", {.Parent = TabSheetDados, .Visible = false});
  SBConsultaSEFAZ = Add<TSpeedButton>(this, "SBConsultaSEFAZ",
                                      {.Parent = PnConsultaChaveAcesso,
                                       .Caption = "Consultar",
                                       .Hint = "Consultar situação da Nota na SEFAZ.",
                                       .OnClick = Bind(this, &F::SBConsultaSEFAZClick)});
  SBSinconizaSEFAZ = Add<TSpeedButton>(this, "SBSinconizaSEFAZ",
                                       {.Parent = PnConsultaChaveAcesso,
                                        .Caption = "Sincronizar",
                                        .Hint = "Sincronizar com SEFAZ.",
                                        .OnClick = Bind(this, &F::SBSinconizaSEFAZClick)});
  LblResultadoSefaz = Add<TLabel>(this, "LblResultadoSefaz", {.Parent = PnConsultaChaveAcesso, .Caption = ""});
  PnIconesSefaz = Add<TPanel>(this, "PnIconesSefaz", {.Parent = PnConsultaChaveAcesso, .Enabled = false});
  SBResultadoSefazOk = Add<TSpeedButton>(this, "SBResultadoSefazOk", {.Parent = PnIconesSefaz, .Visible = false});
  SBResultadoSefazErro = Add<TSpeedButton>(this, "SBResultadoSefazErro", {.Parent = PnIconesSefaz, .Visible = false});
  TimerSefaz->OnTimer = Bind(this, &F::TimerSefazTimer);
}

bool TF_Nota_Entrada_Detalhe::consultaChaveAcessoAtiva() {
  if (MainTable->FieldByName("CODIGO_MODELO_DOCUMENTO").AsString() != "55") return false;
  const Variant ativa = BuscaCampo("NORVA_MAT.NOTA_ENTRADA_PARAMETROS", "NVL(CONSULTA_CHAVE_ACESSO_SEFAZ, 0)",
                                   "CODIGO_EMPRESA", "", MainTable->FieldByName("CODIGO_EMPRESA").Value());
  return !ativa.IsNull() && ativa.AsFloat() > 0;
}

void TF_Nota_Entrada_Detalhe::ExibeChaveAcesso() {
  const Variant eletronico = MainTable->FieldByName("ID_MODELO_DOCUMENTO_EFD").IsNull()
                                 ? Variant::Null()
                                 : BuscaCampo("NORVA_FIS.MODELO_DOCUMENTO_EFD", "ELETRONICO", "ID_MODELO_DOCUMENTO_EFD",
                                              "", MainTable->FieldByName("ID_MODELO_DOCUMENTO_EFD").Value());
  const bool habilita =
      MainTable->FieldByName("IMPRIME_NOTA").AsInteger() == 0 && !eletronico.IsNull() && eletronico.AsInteger() == 1;
  DBEdit_ChaveAcessoNFe->SetEnabled(habilita);
  DBEdit_ChaveAcessoNFe->SetColor(habilita ? clWindow : clMenu);
}

void TF_Nota_Entrada_Detalhe::AtualizaPainelChaveAcesso() {
  LblResultadoSefaz->SetVisible(false);
  LblResultadoSefaz->SetCaption("");
  TimerSefaz->SetEnabled(false);
  const bool mostra = MainTable && consultaChaveAcessoAtiva() && DBEdit_ChaveAcessoNFe->Enabled() && !auxT;
  PnConsultaChaveAcesso->SetVisible(mostra);
  if (mostra) TimerSefaz->SetEnabled(true);
}

// Runs one step of the check for the note as it stands and shows its outcome, also when the
// step fails (the error then goes on to the error window).
void TF_Nota_Entrada_Detalhe::ExecutaChaveSefaz(void (TConsultaChaveAcesso::*Passo)()) {
  TQuery& nota = *MainTable;
  ChaveSefaz.Empresa = static_cast<int>(nota.FieldByName("CODIGO_EMPRESA").AsInteger());
  ChaveSefaz.Chave = nota.FieldByName("CHAVE_ACESSO_NFE").AsString();
  ChaveSefaz.DataEmissao = nota.FieldByName("DATA_EMISSAO").IsNull() ? 0 : nota.FieldByName("DATA_EMISSAO").AsFloat();
  ChaveSefaz.DataEntrada = nota.FieldByName("DATA_ENTRADA").IsNull() ? 0 : nota.FieldByName("DATA_ENTRADA").AsFloat();
  ChaveSefaz.ErroChaveAcessoSefaz = ErroChaveAcessoSefaz;
  ChaveSefaz.SincronizaTecnoSpeed = sincronizacao;
  ChaveSefaz.StatusVisivel = false;
  ChaveSefaz.IconeErro = SBResultadoSefazErro->Visible();
  ChaveSefaz.IconeOk = SBResultadoSefazOk->Visible();
  TimerSefaz->SetEnabled(false);
  auto mostra = [this] {
    ErroChaveAcessoSefaz = ChaveSefaz.ErroChaveAcessoSefaz;
    sincronizacao = ChaveSefaz.SincronizaTecnoSpeed;
    LblResultadoSefaz->SetCaption(ChaveSefaz.StatusTexto);
    LblResultadoSefaz->Font()->SetColor(ChaveSefaz.StatusCor);
    LblResultadoSefaz->SetVisible(ChaveSefaz.StatusVisivel);
    SBResultadoSefazErro->SetVisible(ChaveSefaz.IconeErro);
    SBResultadoSefazOk->SetVisible(ChaveSefaz.IconeOk);
    TimerSefaz->SetEnabled(true);
  };
  try {
    (ChaveSefaz.*Passo)();
  } catch (...) {
    mostra();
    throw;
  }
  mostra();
}

void TF_Nota_Entrada_Detalhe::DBEdit_ChaveAcessoNFeExit(TObject*) {
  const std::string chave = Trim(MainTable->FieldByName("CHAVE_ACESSO_NFE").AsString());
  if (chave.empty()) {
    ErroChaveAcessoSefaz = "N";
    return;
  }
  SBSinconizaSEFAZ->SetEnabled(true);
  SBConsultaSEFAZ->SetEnabled(true);
  AtualizaPainelChaveAcesso();
  const std::string texto = MainTable->FieldByName("CHAVE_ACESSO_NFE").AsString();
  if (PnConsultaChaveAcesso->Visible() && texto != v_ChaveAcessoNfe) {
    sincronizacao = 0;
    v_ChaveAcessoNfe = texto;
    ExecutaChaveSefaz(&TConsultaChaveAcesso::consultaSituacaoSefaz);
  }
  v_ChaveAcessoNfe = texto;
}

void TF_Nota_Entrada_Detalhe::SBConsultaSEFAZClick(TObject*) {
  SBResultadoSefazOk->SetVisible(false);
  SBResultadoSefazErro->SetVisible(false);
  LblResultadoSefaz->SetCaption("");
  LblResultadoSefaz->SetVisible(false);
  // "Consultar" synchronises first (a query follows the answer), as the button is wired.
  ExecutaChaveSefaz(&TConsultaChaveAcesso::sincronizaManagerSefaz);
}

void TF_Nota_Entrada_Detalhe::SBSinconizaSEFAZClick(TObject*) {
  SBResultadoSefazOk->SetVisible(false);
  SBResultadoSefazErro->SetVisible(false);
  LblResultadoSefaz->SetCaption("");
  LblResultadoSefaz->SetVisible(false);
  ExecutaChaveSefaz(&TConsultaChaveAcesso::consultaSituacaoSefaz);
}

void TF_Nota_Entrada_Detalhe::TimerSefazTimer(TObject*) {
  if (!LblResultadoSefaz->Visible()) return;
  LblResultadoSefaz->SetCaption("");
  LblResultadoSefaz->SetVisible(false);
  LblResultadoSefaz->Font()->SetColor(clWindowText);
}

std::string TF_Nota_Entrada_Detalhe::retornaSituacaoNfe(double sequencial_nota) {
  TQuery situacao("Q_SituacaoNFe");
  situacao.DatabaseName = "Data_Base";
  situacao.SQL.SetText(
      "SELECT /*PRG #1754*/ NF.SITUACAO FROM NORVA_MAT.NOTA_ENTRADA N\n"
      "  JOIN NORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"
      " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA");
  situacao.ParamByName("SEQUENCIAL_NOTA").SetAsFloat(sequencial_nota);
  situacao.Open();
  return situacao.IsEmpty() ? std::string("D") : situacao.FieldByName("SITUACAO").AsString();
}
