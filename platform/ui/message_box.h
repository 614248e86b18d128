#pragma once
// Message boxes: Application->MessageBox(text, caption, flags) with the usual MB_ flags,
// MessageDlg(text, type, buttons) and ShowMessage. All go through the driver and return
// the button chosen (IDYES = mrYes ...).
#include "platform/ui/driver.h"

#include <string_view>

constexpr unsigned MB_OK = 0x00;
constexpr unsigned MB_OKCANCEL = 0x01;
constexpr unsigned MB_ABORTRETRYIGNORE = 0x02;
constexpr unsigned MB_YESNOCANCEL = 0x03;
constexpr unsigned MB_YESNO = 0x04;
constexpr unsigned MB_RETRYCANCEL = 0x05;
constexpr unsigned MB_ICONERROR = 0x10;
constexpr unsigned MB_ICONSTOP = MB_ICONERROR;
constexpr unsigned MB_ICONHAND = MB_ICONERROR;
constexpr unsigned MB_ICONQUESTION = 0x20;
constexpr unsigned MB_ICONWARNING = 0x30;
constexpr unsigned MB_ICONEXCLAMATION = MB_ICONWARNING;
constexpr unsigned MB_ICONINFORMATION = 0x40;
constexpr unsigned MB_ICONASTERISK = MB_ICONINFORMATION;
constexpr unsigned MB_DEFBUTTON1 = 0x000;
constexpr unsigned MB_DEFBUTTON2 = 0x100;
constexpr unsigned MB_DEFBUTTON3 = 0x200;

// A box shows at most kTextoMaximoCaixa bytes of its text; a longer one (a peer's answer, a
// file's contents) keeps its first part there and up to kDetalhesMaximos bytes under
// "Detalhes", as the error window does.
inline constexpr std::size_t kTextoMaximoCaixa = 1000;
inline constexpr std::size_t kDetalhesMaximos = 16 * 1024;

// The request a MessageBox call with these flags makes.
TMessageBoxRequest MessageBoxRequest(std::string_view text, std::string_view caption, unsigned flags);

// The box's text as given and the reason behind it (the failure met, the row concerned)
// folded under "Detalhes", ahead of whatever a long text left over.
TMessageBoxRequest WithDetails(TMessageBoxRequest request, std::string_view details);

// Captioned by its type ("Aviso", "Erro", "Informação", "Confirmação"); mtCustom by the
// application's title.
int MessageDlg(std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext = 0);
// The same box with `details` under "Detalhes".
int MessageDlg(std::string_view text, std::string_view details, TMsgDlgType type, TMsgDlgButtons buttons);
// An OK box captioned by the application's title.
void ShowMessage(std::string_view text);
