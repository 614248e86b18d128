#include "edoc/U_eDocSetaChaveNFSe.h"

#include "core/module_settings.h"
#include "core/rotinas_tela.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

#include <algorithm>
#include <cctype>

namespace {

// Only the RPS the server rejected take the key; the row then counts as sent.
constexpr const char* kSqlSetaChave =
    "UPDATE TspdNFSe SET nprotocolo = :NPROTOCOLO, dtautorizacao = :DTAUTORIZACAO, nnota = :NNOTA,\n"
    "       codverificacao = :CODVERIFICACAO, situacao = :SITUACAO\n"
    " WHERE nrps = :NRPS AND situacao = :REJEITADA";

bool SeteDigitos(const std::string& codigo) {
  return codigo.size() == 7 &&
         std::all_of(codigo.begin(), codigo.end(), [](unsigned char c) { return std::isdigit(c); });
}

}  // namespace

TF_eDocSetaChaveNFSe::TF_eDocSetaChaveNFSe(TComponent* AOwner) : TFilter(AOwner) {
  using F = TF_eDocSetaChaveNFSe;
  SetName("F_eDocSetaChaveNFSe");
  SetCaption("Informe Chave NFSe");
  SetWidth(420);
  SetHeight(250);
  Database1.Params.SetValue("SERVER NAME", ConfiguracaoModulo(VariavelBaseNFSe));
  Q_SetaChave.DatabaseName = "EdocNFSe";
  Q_SetaChave.SQL.SetText(kSqlSetaChave);
  Label1 =
      Add<TLabel>(this, "Label1", {.Bounds = {12, 48, 390, 16}, .Caption = "Informe Chave Consultada na Prefeitura"});
  Label2 = Add<TLabel>(this, "Label2",
                       {.Bounds = {12, 68, 390, 64},
                        .Caption = "É necessário informar manualmente a chave da nota consultada na prefeitura. Porque "
                                   "por algum motivo a prefeitura não retornou essa chave da nota que é composta por 8 "
                                   "letras separadas por um hifen, por exemplo: ABCD-XYZW"});
  Label2->SetWordWrap(true);
  edChave = Add<TEdit>(this, "edChave", {.Bounds = {12, 140, 180, 23}, .OnKeyPress = Bind(this, &F::edChaveKeyPress)});
  Label3 = Add<TLabel>(this, "Label3", {.Bounds = {210, 124, 60, 16}, .Caption = "NFSe"});
  edNFSe = Add<TEdit>(this, "edNFSe", {.Bounds = {210, 140, 120, 23}, .Enabled = false});
  edNFSe->SetTabStop(false);
}

// The key is shown and kept in capitals.
void TF_eDocSetaChaveNFSe::edChaveKeyPress(TObject*, char32_t& Key) {
  if (Key >= U'a' && Key <= U'z') Key = Key - U'a' + U'A';
}

void TF_eDocSetaChaveNFSe::B_OKClick(TObject* Sender) {
  const std::string chave = UpperCase(edChave->Text());
  const std::string numero = Trim(edNFSe->Text());
  // 1.
  RecusaSe(Length(chave) < 8 || numero.empty(), "Informe a chave!", {.Tipo = mtWarning, .Foco = edChave});
  const std::string municipio = ConfiguracaoModulo(VariavelCodigoMunicipio);
  RecusaSe(!SeteDigitos(municipio), "Código do município não configurado!", {.Tipo = mtWarning});
  // 2.
  if (!Database1.Connected()) Database1.Open();
  // 3. One statement for every rejected RPS of the number.
  const TDateTime hoje = Date();
  Q_SetaChave.ParamByName("NPROTOCOLO")
      .SetAsString(chave + "_" + FormatDateTime("dd/mm/yyyy", hoje) + " 00:00:00_1_" + municipio);
  Q_SetaChave.ParamByName("DTAUTORIZACAO").SetAsDateTime(hoje);
  Q_SetaChave.ParamByName("NNOTA").SetAsString(numero);
  Q_SetaChave.ParamByName("CODVERIFICACAO").SetAsString("");
  Q_SetaChave.ParamByName("SITUACAO").SetAsString("ENVIADA");
  Q_SetaChave.ParamByName("NRPS").SetAsString(numero);
  Q_SetaChave.ParamByName("REJEITADA").SetAsString("REJEITADA");
  Q_SetaChave.ExecSQL();
  // 4. A number without a rejected RPS applies nothing, and says so.
  RecusaSe(Q_SetaChave.RowsAffected() == 0,
           "Nenhum RPS rejeitado com o número " + numero + " foi encontrado. A chave não foi aplicada!",
           {.Tipo = mtWarning});
  MessageDlg("Ok, chave aplicada!", mtInformation, {mbOK});
  TFilter::B_OKClick(Sender);
}

void InformaChaveNFSe(TComponent* gerenciador, const std::string& numero_documento) {
  ComponentPtr<TF_eDocSetaChaveNFSe> f = MakeComponent<TF_eDocSetaChaveNFSe>(gerenciador);
  f->edNFSe->SetText(numero_documento);
  f->ShowModal();
}
