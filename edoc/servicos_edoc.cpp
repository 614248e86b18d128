// What the manager gives every kind besides the server: the environment the panel shows, the
// CSRT digest of a key, a technical note's date, the FA addresses of a note and the stored copy
// of a note's text.
#include "edoc/U_eDoc.h"

#include "core/module_settings.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"
#include "platform/os/crypto.h"

#include <cstdint>
#include <span>

namespace {

constexpr const char* kVariavelCSRT = "RECV_EDOC_CSRT";

constexpr const char* kSqlEmails =
    "SELECT /*PRG #8204*/ 'D' TIPO, EE.EMAIL, N.NUMERO_DOCUMENTO\n"
    "  FROM NORVA_NFE.NOTA_FISCAL N\n"
    "  JOIN NORVA_VEN.ENTIDADE_EMAIL EE ON EE.ID_ENTIDADE = N.ID_ENTIDADE_DEST AND EE.TIPO_MAIL = 'FA'\n"
    " WHERE N.ID_NOTA_FISCAL = :ID_NOTA\n"
    "UNION ALL\n"
    "SELECT 'T' TIPO, EE.EMAIL, N.NUMERO_DOCUMENTO\n"
    "  FROM NORVA_NFE.NOTA_FISCAL N\n"
    "  JOIN NORVA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = N.SEQUENCIAL_TRANSPORTADORA\n"
    "  JOIN NORVA_VEN.ENTIDADE_EMAIL EE ON EE.ID_ENTIDADE = T.ID_ENTIDADE AND EE.TIPO_MAIL = 'FA'\n"
    " WHERE N.ID_NOTA_FISCAL = :ID_NOTA\n"
    " ORDER BY 1, 2";

std::string Base64(std::span<const std::uint8_t> dados) {
  static constexpr char kAlfabeto[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string r;
  for (std::size_t i = 0; i < dados.size(); i += 3) {
    const std::uint32_t b =
        (dados[i] << 16) | ((i + 1 < dados.size() ? dados[i + 1] : 0) << 8) | (i + 2 < dados.size() ? dados[i + 2] : 0);
    r += kAlfabeto[(b >> 18) & 63];
    r += kAlfabeto[(b >> 12) & 63];
    r += i + 1 < dados.size() ? kAlfabeto[(b >> 6) & 63] : '=';
    r += i + 2 < dados.size() ? kAlfabeto[b & 63] : '=';
  }
  return r;
}

}  // namespace

std::string TF_eDoc::ambienteEDoc() const {
  const std::string caption = Trim(lblAmbiente->Caption());
  // "2 - Homologação" or "Homologação": the first letter of the environment's name.
  const auto pos = caption.find_first_not_of("0123456789 -");
  if (pos == std::string::npos) return "P";
  return UpperCase(caption.substr(pos, 1));
}

std::string TF_eDoc::hashCSRTNFe(const std::string& chave) const {
  const std::string csrt = ConfiguracaoModulo(kVariavelCSRT);
  if (csrt.empty() || chave.empty()) return {};
  // The published definition: the SHA-1 of the text's bytes (not the legacy text digest).
  const auto digest = os::Sha1(csrt + chave);
  return Base64(digest);
}

TEmailsNFe TF_eDoc::buscarEmailsNFe(double id_nota) {
  TEmailsNFe r;
  auto q = Consulta(kSqlEmails, {{"ID_NOTA", Variant(id_nota)}});
  for (q->First(); !q->Eof(); q->Next()) {
    const std::string email = Trim(Texto(*q, "EMAIL"));
    if (email.empty()) continue;
    std::string& lista = Texto(*q, "TIPO") == "D" ? r.Destinatarios : r.Transportadora;
    lista += (lista.empty() ? "" : ",") + email;
    r.NumeroDocumento = Texto(*q, "NUMERO_DOCUMENTO");
  }
  return r;
}

void TF_eDoc::gravarTX2NFe(const TNFe& nfe) {
  try {
    Executa("UPDATE /*PRG #8204*/ NORVA_NFE.NOTA_FISCAL SET ARQUIVO_TX2 = :ARQUIVO WHERE ID_NOTA_FISCAL = :ID",
            {{"ARQUIVO", Variant(nfe.NFe.Text())}, {"ID", Variant(static_cast<double>(nfe.id_nota))}});
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    // The text still goes to the server; only its copy on the row is missing.
  }
}

Variant TF_eDoc::vigenciaNotaTecnica(const std::string& codigo, const std::string& modelo, const std::string& ambiente,
                                     const std::string& versao, double empresa) {
  // One server function; the arguments are bound by name, whatever order a caller lists them in.
  auto q = Consulta(
      "SELECT /*PRG #8219*/ NORVA_PDV.DATAVIGENCIANOTATECNICA(:CODIGO, :EMPRESA, :MODELO, :VERSAO, :AMBIENTE) "
      "DATA_VIGENCIA",
      {{"CODIGO", Variant(codigo)},
       {"EMPRESA", Variant(empresa)},
       {"MODELO", Variant(modelo)},
       {"VERSAO", Variant(versao)},
       {"AMBIENTE", Variant(ambiente)}});
  return q->FieldByName("DATA_VIGENCIA").Value();
}
