#pragma once
// Every path of the document server the manager calls, as one table of templates under
// "/ManagerAPIWeb/". A template's variable parts are written {name}; CaminhoEDoc fills them
// with percent-encoded values (keys and numbers go out unchanged), so a city with blanks or
// accents never breaks the address, while the fixed text ("Filtro=chave=", "+and+", "Visao"
// beside "visao", the empty first parameter of "consulta?&Campos") goes out exactly as written.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

// The "Campos" lists of the queries.
namespace CamposEDoc {
inline constexpr std::string_view N1 =
    "nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nnf,serie,nprotcanc,"
    "xmldestinatario";
inline constexpr std::string_view N2 =
    "nprotenvio,chave,cstat,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,numero,serie,nprotcanc";
inline constexpr std::string_view CCe = "nprotenvio,chave,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao";
inline constexpr std::string_view N3 =
    "nprotenvio,chave,xmotivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario";
inline constexpr std::string_view C1 =
    "nprotenvio,chave,cstat,xmotivo,situacao,envemail,emailtomador,dtCancelamento,dtAutorizacao,nct,serie,nprotcanc,"
    "xmlcteautorizado";
inline constexpr std::string_view C2 =
    "nprotenvio,chave,cstat,motivo,situacao,envemail,emailtomador,dtCancelamento,dtAutorizacao,numero,serie";
inline constexpr std::string_view M1 =
    "nprotenvio,chave,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nmdf,serie,nprotcanc,dtEncerramento,"
    "nprotenc,nlote";
inline constexpr std::string_view M2 =
    "nprotenvio,chave,cstat,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nmdf,serie,nprotcanc,"
    "dtencerramento,nprotenc";
inline constexpr std::string_view S1 =
    "nprotocolo,idintegracao,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nrps,serie,nprotcanc";
}  // namespace CamposEDoc

struct TCaminhoEDoc {
  std::string_view Nome;
  std::string_view Modelo;  // after "/ManagerAPIWeb/"; {campos} takes a list above unencoded
};

// The path of that name with its variables filled (each value percent-encoded, but {campos}).
// An unknown name or a variable left unfilled raises.
std::string CaminhoEDoc(std::string_view nome,
                        std::initializer_list<std::pair<std::string_view, std::string>> valores = {});

// The table itself, for tests and the stub.
std::span<const TCaminhoEDoc> CaminhosEDoc();
