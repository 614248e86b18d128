#include "banking/U_Copia_Config_Boleto.h"

#include "core/config_routines.h"
#include "core/rotinas_tela.h"
#include "framework/C_PesquisaGlobal.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui/application.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

namespace {

// The source type and its map rows under new keys at the destination bank; the copy is never
// the bank's default. A source type gone meanwhile copies nothing.
constexpr const char* kCopiaTipo =
    "DECLARE /*PRG #3564*/\n"
    "  novo_tipo NUMBER;\n"
    "  CURSOR c_tipo IS SELECT DESCRICAO FROM NORVA_FIN.TIPO_CODBAR WHERE ID_TIPO_CODBAR = :id_tipo_codbar_origem;\n"
    "  r_tipo c_tipo%ROWTYPE;\n"
    "BEGIN\n"
    "  OPEN c_tipo;\n"
    "  FETCH c_tipo INTO r_tipo;\n"
    "  IF c_tipo%FOUND THEN\n"
    "    SELECT NORVA_FIN.SQ_TIPO_CODBAR.NEXTVAL INTO novo_tipo FROM DUAL;\n"
    "    INSERT INTO NORVA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO)\n"
    "    VALUES (novo_tipo, :Codigo_Banco_Destino, r_tipo.DESCRICAO, 0);\n"
    "    INSERT INTO NORVA_FIN.CONFIG_BOLETO (ID_CONFIG_BOLETO, ID_TIPO_CODBAR, CODIGO_BANCO, ORDEM, DESCRICAO,\n"
    "                                         NOME_CAMPO, POSICAO, TAMANHO, TIPO)\n"
    "    SELECT NORVA_FIN.SQ_CONFIG_BOLETO.NEXTVAL, novo_tipo, :Codigo_Banco_Destino, ORDEM, DESCRICAO, NOME_CAMPO,\n"
    "           POSICAO, TAMANHO, TIPO\n"
    "      FROM NORVA_FIN.CONFIG_BOLETO WHERE ID_TIPO_CODBAR = :id_tipo_codbar_origem ORDER BY TIPO, ORDEM;\n"
    "  END IF;\n"
    "  CLOSE c_tipo;\n"
    "END;";

}  // namespace

TF_Copia_Config_Boleto::TF_Copia_Config_Boleto(TComponent* AOwner) : TFilter(AOwner) {
  using F = TF_Copia_Config_Boleto;
  SetName("F_Copia_Config_Boleto");
  SetCaption("Copiar Configuração do Boleto de um Banco para Outro");
  SetBounds(0, 0, 520, 200);
  Label1 = Add<TLabel>(this, "Label1", {.Bounds = {12, 52, 100, 16}, .Caption = "Banco Origem"});
  L_BancoOrigem = Add<TLabel>(this, "L_BancoOrigem", {.Bounds = {120, 52, 380, 16}});
  Label2 = Add<TLabel>(this, "Label2", {.Bounds = {12, 80, 100, 16}, .Caption = "Tipo CodBar"});
  L_TipoCodBarOrigem = Add<TLabel>(this, "L_TipoCodBarOrigem", {.Bounds = {120, 80, 380, 16}});
  Label3 = Add<TLabel>(this, "Label3", {.Bounds = {12, 112, 100, 16}, .Caption = "Banco Destino"});
  edtBancoDestino = Add<TEdit>(this, "edtBancoDestino",
                               {.Bounds = {120, 108, 70, 22},
                                .MaxLength = 5,
                                .OnExit = Bind(this, &F::edtBancoDestinoExit),
                                .OnKeyPress = Bind(this, &F::edtBancoDestinoKeyPress)});
  B_PesquisaBanco = Add<TSpeedButton>(
      this, "B_PesquisaBanco",
      {.Bounds = {194, 108, 22, 22}, .Caption = "...", .OnClick = Bind(this, &F::B_PesquisaBancoClick)});
  edtBancoDestino->SetSearchButton(B_PesquisaBanco);
  L_NomeBancoDestino = Add<TLabel>(this, "L_NomeBancoDestino", {.Bounds = {222, 112, 280, 16}});
}

void TF_Copia_Config_Boleto::edtBancoDestinoKeyPress(TObject*, char32_t& Key) {
  if (!(Key >= U'0' && Key <= U'9') && Key != U'\b') Key = 0;
}

void TF_Copia_Config_Boleto::edtBancoDestinoExit(TObject*) {
  const std::string codigo = Trim(edtBancoDestino->Text());
  std::string nome;
  if (!codigo.empty() && StrToFloatDef(codigo, 0) != 0) {
    const Variant v = BuscaCampo("NORVA_FIN.BANCO", "NOME", "CODIGO_BANCO", "", Variant(StrToFloatDef(codigo, 0)));
    if (!v.IsNull()) nome = v.AsString();
  }
  L_NomeBancoDestino->SetCaption(nome);
}

void TF_Copia_Config_Boleto::B_PesquisaBancoClick(TObject*) {
  TF_PesquisaGlobal& pesquisa = *F_PesquisaGlobal;
  const Variant banco = Pesquisa(pesquisa,
                                 "SELECT NOME \"Nome\", CODIGO_BANCO \"Código\" FROM NORVA_FIN.BANCO\n"
                                 " WHERE NOME LIKE :WordSearch ORDER BY NOME",
                                 {.ResultField = 2, .WordSearch = true});
  if (banco.IsNull()) return;
  edtBancoDestino->SetText(FormatFloat("0", banco.AsFloat()));
  edtBancoDestinoExit(edtBancoDestino);
}

// A stored destination bank gets the copy in one transaction; a failure leaves nothing of it.
void TF_Copia_Config_Boleto::B_OKClick(TObject* Sender) {
  const std::string codigo = Trim(edtBancoDestino->Text());
  const bool existe =
      !codigo.empty() &&
      !BuscaCampo("NORVA_FIN.BANCO", "CODIGO_BANCO", "CODIGO_BANCO", "", Variant(StrToFloatDef(codigo, -1))).IsNull();
  if (!existe) {
    Application->MessageBox("Banco Destino informado (" + codigo + ") não encontrado !\rInforme um Banco válido!",
                            ".:: Advertência ::.", MB_OK | MB_ICONWARNING);
    if (edtBancoDestino->CanFocus()) edtBancoDestino->SetFocus();
    Abort();
  }
  TDatabase& base = BaseModulo();
  const bool propria = !base.InTransaction();
  if (propria) base.StartTransaction();
  try {
    auto bloco = NovaConsulta(kCopiaTipo);
    bloco->ParamByName("id_tipo_codbar_origem").SetAsFloat(idTipoCodBarOrigem);
    bloco->ParamByName("Codigo_Banco_Destino").SetAsFloat(StrToFloatDef(codigo, 0));
    bloco->ExecSQL();
    if (propria) base.Commit();
  } catch (const Exception& e) {
    if (propria) base.Rollback();
    Application->MessageBox("Problemas ao Copiar Tipo. Processo Cancelado!\r\r" + e.Message(), ".:: Advertência ::.",
                            MB_OK | MB_ICONWARNING);
    Abort();
  }
  TFilter::B_OKClick(Sender);
  SetModalResult(mrOk);
}
