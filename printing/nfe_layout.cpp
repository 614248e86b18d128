/*
 * Turns one note into its text block by walking the constant table kRegistrosNFe from first row to
 * last, so the table's order is the output's order. EscreveNotaNFe picks the row source for a
 * record or a run of records and hands each row to Registro, which asks Escreve whether the record
 * applies and appends identifier, fields and line end to one string. Field lists that depend on a
 * tax situation code are picked by CamposDoGrupo from the small code tables. The observation text
 * and the frame line are built on their own, without the table.
 */
#include "printing/nfe_layout.h"

#include "platform/base/text.h"

#include <charconv>
#include <optional>
#include <span>
#include <vector>

namespace {

// Where a record's fields come from, and how often it is written: once for the note, once per
// row of the items, referenced documents or instalments (consecutive rows of one repetition
// are written together for each row), or from the first instalment row only.
enum class TRepeticao { Nota, PorItem, PorReferencia, PorTitulo, PrimeiroTitulo };

// When a record is written.
enum class TCondicao {
  Sempre,
  ComChaveReferencia,  // the referenced document has an access key
  SemChaveReferencia,  // it has none
  LocalEntregaF,       // kind F with a delivery place
  CriaTagO,            // IPI recovery on (CRIA_TAG_O "SIM")
  CriaTagOTributado,   // and the IPI situation taxed
  Pis99,
  Cofins99,
  PisNao7,  // the PIS situation, read as a number, is not 7
  SomenteF,
  SomenteFA,
};

// A field list chosen by a situation code: codes compared as two-character text or, for the
// rows marked numeric, as numbers.
struct TLinhaGrupo {
  // Split at the commas and tried in turn against the row's code. Text must match exactly, so "0"
  // is not "00", while a numeric 40 also matches "040".
  std::string_view Codigos;  // "00" or "0,49,50,99"
  bool Numerico;
  // Names the code column too, because choosing a list only reads the code and writes nothing.
  std::string_view Campos;
};
struct TGrupoCampos {
  std::string_view ColunaCodigo;
  std::span<const TLinhaGrupo> Linhas;
  // A code outside the table: the group's own fields (N06's, Q04's, S04's).
  std::string_view CamposOutros;
};

// One row of the layout table, made of views and a pointer to constants. Position matters beyond
// the output order: neighbouring rows with the same Repeticao form one run and are interleaved per
// query row.
struct TRegistro {
  std::string_view Identificador;
  std::string_view ColunaIdentificador;  // completes the identifier ("N" + TAG_N); empty: none
  TRepeticao Repeticao;
  TCondicao Condicao;
  // Column names joined by commas; "#NUMERO" is the NF-e number, "#INFCPL" infCpl followed by
  // the observation text, "#IE_TRANS" the carrier's registration ("ISENTO" written blank).
  std::string_view Campos;
  const TGrupoCampos* Grupo = nullptr;  // fields after Campos, chosen by a code
};

// ICMS: codes as text, except 40, 41 and 50, compared as numbers.
constexpr TLinhaGrupo kLinhasIcms[] = {
    {"00", false, "CST,modBC,vBC,pICMS,vICMS"},
    {"10", false, "CST,modBC,vBC,pICMS,vICMS,modBCST,pMVast,pRedBCST,vBCST,pICMSST,vICMSST"},
    {"20", false, "CST,modBC,pRedBC,vBC,pICMS,vICMS"},
    {"30", false, "CST,modBCST,pMVast,pRedBCST,vBCST,pICMSST,vICMSST"},
    {"40,41,50", true, "CST"},
    {"51", false, "CST,modBC,pRedBC,vBC,pICMS,vICMS"},
    {"60", false, "CST,vBCST,vICMSST"},
    {"70", false, "CST,modBC,pRedBC,vBC,pICMS,vICMS,modBCST,pMVast,pRedBCST,vBCST,pICMSST,vICMSST"},
    {"90", false, "CST,modBC,pRedBC,vBC,pICMS,vICMS,modBCST,pMVast,pRedBCST,vBCST,pICMSST,vICMSST"},
};
constexpr TGrupoCampos kGrupoIcms{"CST", kLinhasIcms, "CST"};

// IpiTributado also tests this first row to decide on O10, so a row put ahead of it would change
// which items get that record.
constexpr TLinhaGrupo kLinhasIpi[] = {{"0,49,50,99", true, "CST_IPI,vIPI"}};
constexpr TGrupoCampos kGrupoIpi{"CST_IPI", kLinhasIpi, "CST_IPI"};

constexpr TLinhaGrupo kLinhasPis[] = {
    {"1,2", true, "CST_PIS,vBC_PIS,pPIS,vPIS"},
    {"3", true, "CST_PIS,qBCProd,vAliqProd,vPIS"},
    {"4,6,7,8,9", true, "CST_PIS"},
    {"99", true, "CST_PIS,vPIS"},
};
constexpr TGrupoCampos kGrupoPis{"CST_PIS", kLinhasPis, "CST_PIS"};

constexpr TLinhaGrupo kLinhasCofins[] = {
    {"1,2", true, "CST_CONFINS,vBC_COFINS,pCOFINS,vCOFINS"},
    {"3", true, "CST_CONFINS,qBCProd_COFINS,vAliqProd_COFINS,vCOFINS"},
    {"4,6,7,8,9", true, "CST_CONFINS"},
    {"99", true, "CST_CONFINS,vCOFINS"},
};
// The column name must stay spelled alike here, in kLinhasCofins and in Escreve, since the row
// reader finds a column by its name.
constexpr TGrupoCampos kGrupoCofins{"CST_CONFINS", kLinhasCofins, "CST_CONFINS"};

using R = TRepeticao;
using C = TCondicao;

// The note block, in order.
constexpr TRegistro kRegistrosNFe[] = {
    {"A", "", R::Nota, C::Sempre, "versao,id"},
    {"B", "", R::Nota, C::Sempre,
     "cUF,cNF,natOp,indPag,mod,serie,#NUMERO,dEmi,dSaiEnt,tpNF,cMunFG,tpImp,tpEmis,cDV,tpAmb,finNFe,procEmi,verProc"},
    {"B13", "", R::PorReferencia, C::ComChaveReferencia, "refNFe"},
    {"B14", "", R::PorReferencia, C::SemChaveReferencia, "cUF,AAMM,CNPJ,mod,serie,nNF"},
    {"C", "", R::Nota, C::Sempre, "xNome,xFant,IE,IEST,IM,CNAE"},
    {"C02", "", R::Nota, C::Sempre, "CNPJ"},
    {"C05", "", R::Nota, C::Sempre, "xLgr,nro,xCpl,xBairro,cMun,xMun,UF,CEP,cPais,xPais,fone"},
    {"E", "", R::Nota, C::Sempre, "xNomedest,IEdest,ISUF"},
    {"E", "TAG_E02_03", R::Nota, C::Sempre, "CNPJdest"},
    {"E05", "", R::Nota, C::Sempre,
     "xLgrdest,nrodest,xCpldest,xBairrodest,cMundest,xMundest,UFdest,CEPdest,cPaisdest,xPaisdest,fonedest"},
    {"G", "", R::Nota, C::LocalEntregaF, "CNPJentr,xLgrentr,nroentr,xCplentr,xBairroentr,cMunentr,xMunentr,UFentr"},
    {"H", "", R::PorItem, C::Sempre, "nItem,infAdProd"},
    {"I", "", R::PorItem, C::Sempre,
     "cProd,cEAN,xProd,NCM,EX_TIPI,genero,CFOP,uCom,qCom,vUnCom,vProd,cEANtrib,uTrib,qTrib,vUnTrib,vFrete,vSeg,vDesc"},
    {"M", "", R::PorItem, C::Sempre, ""},
    {"N", "", R::PorItem, C::Sempre, ""},
    {"N", "TAG_N", R::PorItem, C::Sempre, "orig", &kGrupoIcms},
    {"O", "", R::PorItem, C::CriaTagO, "clEnq,CNPJProd,cSelo,qSelo,cEnq"},
    {"O", "TAG_O07_O08", R::PorItem, C::CriaTagO, "", &kGrupoIpi},
    {"O10", "", R::PorItem, C::CriaTagOTributado, "vBCIPI,pIPI"},
    {"Q", "", R::PorItem, C::Sempre, ""},
    {"Q", "TAG_Q", R::PorItem, C::Sempre, "", &kGrupoPis},
    {"Q07", "", R::PorItem, C::Pis99, "vBC_PIS,pPIS"},
    {"R", "", R::PorItem, C::PisNao7, "vPIS"},
    {"R02", "", R::PorItem, C::PisNao7, "vBC_PIS,pPIS"},
    {"S", "", R::PorItem, C::Sempre, ""},
    {"S", "TAG_S", R::PorItem, C::Sempre, "", &kGrupoCofins},
    {"S07", "", R::PorItem, C::Cofins99, "vBC_COFINS,pCOFINS"},
    {"W", "", R::Nota, C::Sempre, ""},
    {"W02", "", R::Nota, C::Sempre,
     "vBC_ICMS,vICMS,vBCST_ICMS,vST,vProd,vFrete,vSeg,vDesc,vII,vIPI,vPIS,vCOFINS,vOutro,vNF"},
    {"X", "", R::Nota, C::Sempre, "modFrete"},
    {"X03", "", R::Nota, C::Sempre, "xNome_TRANS,#IE_TRANS,xEnder_TRANS,UF_TRANS,xMun_TRANS"},
    // The column carries its own identifier: "X04|" + 14 digits or "X05|" + 11 (or nothing).
    {"", "CPF_CNPJ_TRANS", R::Nota, C::Sempre, ""},
    {"X18", "", R::Nota, C::Sempre, "placa,UF_placa,RNTC"},
    {"X26", "", R::Nota, C::Sempre, "qVol,esp,marca,nVol,pesoL,pesoB"},
    {"X33", "", R::Nota, C::SomenteF, "nLacre"},
    {"Y", "", R::Nota, C::SomenteFA, ""},
    {"Y02", "", R::PrimeiroTitulo, C::SomenteFA, "NFAT,VOrig,VDesc,VLiq"},
    {"Y07", "", R::PorTitulo, C::SomenteFA, "NDup,DVenc,VDup"},
    {"Z", "", R::Nota, C::Sempre, "infAdFisco,#INFCPL"},
};

// A situation code read as a number; none when it is not one.
std::optional<long> ComoNumero(std::string_view texto) {
  const std::string t = Trim(std::string(texto));
  long valor = 0;
  const auto [fim, erro] = std::from_chars(t.data(), t.data() + t.size(), valor);
  // The whole text has to be a number: "4A" stops short of the end, a value too large for long
  // sets erro, and blank text has nothing to parse. "07" gives 7.
  if (t.empty() || erro != std::errc{} || fim != t.data() + t.size()) return std::nullopt;
  return valor;
}

std::vector<std::string_view> Separa(std::string_view lista) {
  std::vector<std::string_view> partes;
  while (!lista.empty()) {
    const std::size_t virgula = lista.find(',');
    partes.push_back(lista.substr(0, virgula));
    // The last part has no comma after it, and substr has already taken the rest. Going on would
    // add 1 to npos, wrap to 0 and repeat the same part without end.
    if (virgula == std::string_view::npos) break;
    lista.remove_prefix(virgula + 1);
  }
  return partes;
}

bool NaLinha(const TLinhaGrupo& linha, std::string_view codigo) {
  const std::optional<long> numero = ComoNumero(codigo);
  for (std::string_view c : Separa(linha.Codigos)) {
    // The numero test is needed because two empty optionals compare equal; without it an
    // unreadable code could match an unreadable table entry.
    if (linha.Numerico ? (numero && ComoNumero(c) == numero) : c == codigo) return true;
  }
  return false;
}

// The first matching row wins. The returned view points into the constant table, not into codigo,
// so it stays valid after the call.
std::string_view CamposDoGrupo(const TGrupoCampos& grupo, const TColunaNFe& linha) {
  const std::string codigo = linha(grupo.ColunaCodigo);
  for (const TLinhaGrupo& l : grupo.Linhas)
    if (NaLinha(l, codigo)) return l.Campos;
  return grupo.CamposOutros;
}

bool IpiTributado(const TColunaNFe& item) { return NaLinha(kLinhasIpi[0], item("CST_IPI")); }

bool Escreve(const TRegistro& r, const TNotaNFe& nota, const TColunaNFe& linha) {
  switch (r.Condicao) {
    case C::Sempre: return true;
    case C::ComChaveReferencia: return !Trim(linha("refNFe")).empty();
    case C::SemChaveReferencia: return Trim(linha("refNFe")).empty();
    case C::LocalEntregaF: return nota.Tipo == "F" && !Trim(nota.Nota("sequencial_local_entrega")).empty();
    case C::CriaTagO: return linha("CRIA_TAG_O") == "SIM";
    case C::CriaTagOTributado: return linha("CRIA_TAG_O") == "SIM" && IpiTributado(linha);
    case C::Pis99: return ComoNumero(linha("CST_PIS")) == 99;
    case C::Cofins99: return ComoNumero(linha("CST_CONFINS")) == 99;
    // A blank or unreadable code is an empty optional, which differs from 7, so R and R02 are
    // written; the tests for 99 above fail for the same code.
    case C::PisNao7: return ComoNumero(linha("CST_PIS")) != 7;
    case C::SomenteF: return nota.Tipo == "F";
    case C::SomenteFA: return nota.Tipo == "F" || nota.Tipo == "A";
  }
  return false;
}

void Campo(std::string& saida, std::string_view nome, const TNotaNFe& nota, const TColunaNFe& linha) {
  if (nome == "#NUMERO") {
    saida += std::to_string(nota.Numero);
  } else if (nome == "#INFCPL") {
    saida += linha("infCpl") + nota.Observacao;
  } else if (nome == "#IE_TRANS") {
    const std::string ie = linha("IE_TRANS");
    saida += ie == "ISENTO" ? std::string(" ") : ie;
  } else {
    saida += linha(nome);
  }
  // The bar closes a field rather than separating two, so an empty value keeps its place: "a", ""
  // and "b" give a||b|.
  saida += '|';
}

// Appends one whole record, or nothing when its condition fails. With TAG_N "02", orig "0" and CST
// "60", the ICMS row gives N02|0|60| followed by vBCST and vICMSST.
void Registro(std::string& saida, const TRegistro& r, const TNotaNFe& nota, const TColunaNFe& linha) {
  if (!Escreve(r, nota, linha)) return;
  saida += r.Identificador;
  if (!r.ColunaIdentificador.empty()) saida += linha(r.ColunaIdentificador);
  saida += '|';
  if (!r.Campos.empty())
    for (std::string_view c : Separa(r.Campos)) Campo(saida, c, nota, linha);
  if (r.Grupo)
    for (std::string_view c : Separa(CamposDoGrupo(*r.Grupo, linha))) Campo(saida, c, nota, linha);
  saida += FimLinhaNFe;
}

// Answers "" for any column. It serves where there is no query row: to test conditions that look
// at the note's kind alone, and to write Y02 with empty fields. Being static, it outlives the
// returned reference.
const TColunaNFe& LinhaVazia() {
  static const TColunaNFe vazia = [](std::string_view) { return std::string(); };
  return vazia;
}

}  // namespace

std::string EscreveNotaNFe(const TNotaNFe& Nota) {
  std::string saida;
  const std::span<const TRegistro> registros(kRegistrosNFe);
  // The loop has no step of its own: each branch must advance i, by one or to the end of a run.
  for (std::size_t i = 0; i < registros.size();) {
    const TRegistro& r = registros[i];
    if (r.Repeticao == R::Nota) {
      Registro(saida, r, Nota, Nota.Nota);
      ++i;
      continue;
    }
    if (r.Repeticao == R::PrimeiroTitulo) {
      // Tested before the query is walked, so other kinds do not read the instalments. The empty
      // row is enough because SomenteFA reads no column.
      if (Escreve(r, Nota, LinhaVazia())) {
        bool primeira = true;
        if (Nota.Titulos)
          Nota.Titulos([&](const TColunaNFe& titulo) {
            if (primeira) Registro(saida, r, Nota, titulo);
            primeira = false;
          });
        // No instalment row was seen, so the record goes out with its four fields empty: Y02|||||.
        if (primeira) Registro(saida, r, Nota, LinhaVazia());
      }
      ++i;
      continue;
    }
    // A run of records of one repetition: all of them for each row.
    std::size_t fim = i;
    while (fim < registros.size() && registros[fim].Repeticao == r.Repeticao) ++fim;
    const auto& linhas = r.Repeticao == R::PorItem         ? Nota.Itens
                         : r.Repeticao == R::PorReferencia ? Nota.Referencias
                                                           : Nota.Titulos;
    // Only the instalment run can be ruled out as a whole, as its condition depends on the kind.
    // Item and reference conditions read the row itself, so Registro tests them row by row.
    if (linhas && (r.Repeticao != R::PorTitulo || Escreve(r, Nota, LinhaVazia())))
      linhas([&](const TColunaNFe& linha) {
        // Rows are the outer loop, so an item's H to S07 records come out together before the next
        // item's H. A referenced document gets either B13 or B14, as their conditions are
        // opposites.
        for (std::size_t j = i; j < fim; ++j) Registro(saida, registros[j], Nota, linha);
      });
    // fim is at least i + 1, because the record at i matches its own repetition, so the outer loop
    // advances even when no row was written.
    i = fim;
  }
  return saida;
}

// The first row alone sets the heading. Kind DS has its heading whatever the row's TIPO, kind A
// needs "D", and "C" gives the complementary heading to the remaining cases. Without rows the
// result is the trimmed observation.
std::string ObservacaoComReferencias(
    std::string_view Tipo, const std::string& Observacao,
    const std::function<void(const std::function<void(const TColunaNFe&)>&)>& Referencias) {
  std::string cabecalho, referencias;
  bool primeira = true;
  if (Referencias)
    Referencias([&](const TColunaNFe& linha) {
      if (primeira) {
        const std::string tipoLinha = linha("TIPO");
        if (Tipo == "DS")
          cabecalho = "Entrada devolução referente a:";
        else if (Tipo == "A" && tipoLinha == "D")
          cabecalho = "Saída devolução referente a:";
        else if (tipoLinha == "C")
          cabecalho = "Nota Complementar referente a:";
        primeira = false;
      }
      if (Tipo == "DS" || Tipo == "A") referencias += linha("observacao");
    });
  // The outer Trim removes the joining space when either side is empty. Heading and references are
  // joined with nothing between them.
  const std::string texto = Trim(Trim(Observacao) + " " + Trim(cabecalho + referencias));
  return texto.substr(0, std::min<std::size_t>(texto.size(), 4344));
}

std::string CabecalhoArquivoNFe(int Notas) { return "NOTA FISCAL|" + std::to_string(Notas) + "|" + FimLinhaNFe; }
