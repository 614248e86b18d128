/*
 * Builds message box requests and passes them to the application's driver, whose answer MessageDlg
 * returns. Pedido makes the basic request and fills the details when the text is too long for the
 * box. MessageBoxRequest then sets buttons, default and type from the MB_ flags, while MessageDlg
 * receives type and buttons directly and derives the caption from the type.
 */
#include "platform/ui/message_box.h"

#include "platform/base/text.h"
#include "platform/ui/application.h"

#include <vector>

TModalResult ModalResultOf(TMsgDlgBtn button) {
  switch (button) {
    case mbYes: return mrYes;
    case mbNo: return mrNo;
    case mbOK: return mrOk;
    case mbCancel: return mrCancel;
    case mbAbort: return mrAbort;
    case mbRetry: return mrRetry;
    case mbIgnore: return mrIgnore;
    case mbAll: return mrAll;
    case mbNoToAll: return mrNoToAll;
    case mbYesToAll: return mrYesToAll;
    case mbClose: return mrClose;
  }
  return mrNone;
}

// The requested default counts only if its button is in the set. Otherwise the first button
// present in this fixed order is taken, so {mbRetry, mbCancel} gives mbCancel; an empty set gives
// mbOK.
TMsgDlgBtn DefaultButtonOf(const TMessageBoxRequest& request) {
  if (request.Buttons.Contains(request.Default)) return request.Default;
  for (TMsgDlgBtn b : {mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbClose})
    if (request.Buttons.Contains(b)) return b;
  return mbOK;
}

namespace {

// The request's text cut to what a box shows, the rest kept for "Detalhes".
TMessageBoxRequest Pedido(std::string_view text, std::string caption, TMsgDlgType type, TMsgDlgButtons buttons) {
  TMessageBoxRequest request;
  request.Text = Abbreviated(text, kTextoMaximoCaixa);
  request.Caption = std::move(caption);
  request.Type = type;
  request.Buttons = buttons;
  // The details start again from the beginning of the text, so they can be read without the box. A
  // text of exactly 1000 bytes leaves them empty.
  if (text.size() > kTextoMaximoCaixa) request.Details = Abbreviated(text, kDetalhesMaximos);
  return request;
}

}  // namespace

TMessageBoxRequest WithDetails(TMessageBoxRequest request, std::string_view details) {
  // With no reason to add, details left by a long text stay as they are.
  if (details.empty()) return request;
  std::string folded = Abbreviated(details, kDetalhesMaximos);
  if (!request.Details.empty()) folded += "\n\n" + request.Details;
  request.Details = std::move(folded);
  return request;
}

TMessageBoxRequest MessageBoxRequest(std::string_view text, std::string_view caption, unsigned flags) {
  TMessageBoxRequest request = Pedido(text, std::string(caption), mtCustom, {mbOK});
  // The buttons in the order the flags name them: MB_DEFBUTTONn makes the n-th the default.
  std::vector<TMsgDlgBtn> botoes;
  switch (flags & 0x0F) {
    case MB_OKCANCEL: botoes = {mbOK, mbCancel}; break;
    case MB_ABORTRETRYIGNORE: botoes = {mbAbort, mbRetry, mbIgnore}; break;
    case MB_YESNOCANCEL: botoes = {mbYes, mbNo, mbCancel}; break;
    case MB_YESNO: botoes = {mbYes, mbNo}; break;
    case MB_RETRYCANCEL: botoes = {mbRetry, mbCancel}; break;
    default: botoes = {mbOK}; break;
  }
  request.Buttons = {};
  for (TMsgDlgBtn b : botoes) request.Buttons.Include(b);
  // MB_YESNO with MB_DEFBUTTON2 (0x100) gives position 1, which is mbNo. A position beyond the
  // list, such as MB_DEFBUTTON3 with two buttons, falls back to the first.
  const std::size_t posicao = (flags & 0xF00) >> 8;
  request.Default = botoes[posicao < botoes.size() ? posicao : 0];
  switch (flags & 0xF0) {
    case MB_ICONERROR: request.Type = mtError; break;
    case MB_ICONQUESTION: request.Type = mtConfirmation; break;
    case MB_ICONWARNING: request.Type = mtWarning; break;
    case MB_ICONINFORMATION: request.Type = mtInformation; break;
    // Without a known icon flag the type stays mtCustom, as set by Pedido.
    default: break;
  }
  return request;
}

namespace {

std::string CaptionOf(TMsgDlgType type) {
  switch (type) {
    case mtWarning: return "Aviso";
    case mtError: return "Erro";
    case mtInformation: return "Informação";
    case mtConfirmation: return "Confirmação";
    case mtCustom: break;
  }
  return Application->Title();
}

}  // namespace

int MessageDlg(std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons, int /*helpContext*/) {
  return Application->Driver().MessageBox(Pedido(text, CaptionOf(type), type, buttons));
}

int MessageDlg(std::string_view text, std::string_view details, TMsgDlgType type, TMsgDlgButtons buttons) {
  return Application->Driver().MessageBox(WithDetails(Pedido(text, CaptionOf(type), type, buttons), details));
}

void ShowMessage(std::string_view text) {
  Application->Driver().MessageBox(Pedido(text, Application->Title(), mtCustom, {mbOK}));
}
