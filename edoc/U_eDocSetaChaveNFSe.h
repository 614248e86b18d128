#pragma once
// Manual NFS-e key (F_eDocSetaChaveNFSe, "Informe Chave NFSe"): when the city hall did not
// return an accepted NFS-e's verification key, the clerk types the key read at the city hall
// and the dialog writes it into the document server's own NFS-e table (TspdNFSe), marking the
// rejected RPS of that number as sent; the manager then asks the server to resolve the note.
//
// The server's database is the connection "EdocNFSe" of the setting RECV_EDOC_NFSE_DB (a libpq
// connection string; the table "TspdNFSe" unquoted); the installation's seven-digit
// municipality code is the setting RECV_CODIGO_MUNICIPIO.
#include "framework/C_Filter.h"

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui/edits.h"
#include "platform/ui/labels.h"

inline constexpr const char* VariavelBaseNFSe = "RECV_EDOC_NFSE_DB";
inline constexpr const char* VariavelCodigoMunicipio = "RECV_CODIGO_MUNICIPIO";

class TF_eDocSetaChaveNFSe : public TFilter {
public:
  TDatabase Database1{"EdocNFSe"};
  TQuery Q_SetaChave{"Q_SetaChave"};

  TLabel* Label1;
  TLabel* Label2;
  TEdit* edChave;
  TLabel* Label3;
  TEdit* edNFSe;

  explicit TF_eDocSetaChaveNFSe(TComponent* AOwner);

  void B_OKClick(TObject* Sender) override;
  void edChaveKeyPress(TObject* Sender, char32_t& Key);
};

// The manager's step for an accepted NFS-e without key: the dialog with the note's number.
void InformaChaveNFSe(TComponent* gerenciador, const std::string& numero_documento);
