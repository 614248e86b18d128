/*
 * Carries a coupon through the SAT service and brings the outcome back to the coupon's row.
 * Constructing a TSAT comes first: it fills the object's fields through the shared queries of
 * F_SAT, and the later calls work from those fields. A send builds the TX2 text from three tag
 * queries, posts it, stores it in the row, splits the delimited answer into fields, then queries
 * the coupon and prints it. The query is the step that writes the situation to the row; a
 * cancellation only returns its result. Errors leave as exceptions with a message meant for the
 * clerk.
 */
#include "edoc/U_SAT.h"

#include "edoc/sat_tags.h"

#include "core/caminhos_edoc.h"
#include "core/edoc_conexao.h"
#include "core/global_library.h"
#include "core/module_settings.h"
#include "core/rotinas_tela.h"
#include "core/shell_files.h"
#include "core/text_routines.h"
#include "platform/base/datetime.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/net/url_encode.h"
#include "platform/os/shell.h"

#include <utility>

// Null while no holder form exists. A TSAT being constructed creates the form when it finds null
// here, and a TSAT being destroyed frees it and restores the null, so a TSAT that still has
// queries to run needs to do so before any other TSAT ends.
TF_SAT* F_SAT = nullptr;

namespace {

// The coupon with its PDV, parameters and the buyer's address (of the rural property when the
// coupon has one, else of the customer).
constexpr const char* kSqlCupom =
    "SELECT /*PRG #8108*/ PDV.SEQUENCIAL_PDV, C.NUMERO_CUPOM, C.CHAVE_ACESSO, C.SITUACAO, C.CRIACAO_USER,\n"
    "       PE.TIPO_EMISSAO_NFCE, PDV.NFCE_IMPRESSORA, P.SAT_DELIMITADOR, PDV.SAT_SERIE, PDV.SAT_PORTA, PDV.SAT_IP,\n"
    "       PE.CNPJ_SOFTWARE_HOUSE, PDV.SAT_VERSAO, PDV.SAT_ID_MODELO_DOCUMENTO, PDV.SAT_SIGN_AC, "
    "PDV.FORMA_IMPRESSAO,\n"
    "       CASE WHEN C.CPF = '00000000000' THEN 0 ELSE 1 END INFORMADO_CLIENTE,\n"
    "       CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PR.ENDERECO ELSE CL.ENDERECO END CLI_END,\n"
    "       CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PR.BAIRRO ELSE CL.BAIRRO END CLI_BAIRRO,\n"
    "       INITCAP(CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN CIDPR.NOME ELSE CIDCL.NOME END) CLI_MUNI,\n"
    "       CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NOT NULL THEN CIDPR.UF ELSE CIDCL.UF END CLI_UF\n"
    "  FROM NORVA_PDV.CUPOM C\n"
    "  JOIN NORVA_PDV.PDV PDV ON PDV.SEQUENCIAL_PDV = C.SEQUENCIAL_PDV\n"
    "  LEFT JOIN NORVA_PDV.PARAMETROS P ON P.CODIGO_EMPRESA = PDV.CODIGO_EMPRESA\n"
    "  LEFT JOIN NORVA_PDV.PARAMETRO_EMPRESA PE ON PE.CODIGO_EMPRESA = PDV.CODIGO_EMPRESA\n"
    "  LEFT JOIN NORVA_PDV.CLIENTE CL ON CL.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n"
    "  LEFT JOIN NORVA_PDV.CEP CEPCL ON CEPCL.CODIGO_CEP = CL.CODIGO_CEP\n"
    "  LEFT JOIN NORVA_PDV.CIDADE CIDCL ON CIDCL.ID_CIDADE = CEPCL.ID_CIDADE\n"
    "  LEFT JOIN NORVA_PDV.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = C.ID_PROPRIEDADE_RURAL\n"
    "  LEFT JOIN NORVA_PDV.CEP CEPPR ON CEPPR.CODIGO_CEP = PR.CODIGO_CEP\n"
    "  LEFT JOIN NORVA_PDV.CIDADE CIDPR ON CIDPR.ID_CIDADE = CEPPR.ID_CIDADE\n"
    " WHERE C.ID_CUPOM = :ID_CUPOM";

// Reads the PDV row alone. The delimiter is a column of PARAMETROS and is not fetched here, which
// decides what a TSAT built from a PDV can do.
constexpr const char* kSqlParametroPdv =
    "SELECT /*PRG #8108*/ PDV.SAT_PORTA, PDV.SAT_IP, PDV.SEQUENCIAL_PDV, PDV.NFCE_IMPRESSORA, PDV.SAT_SERIE,\n"
    "       PDV.FORMA_IMPRESSAO\n"
    "  FROM NORVA_PDV.PDV PDV WHERE PDV.SEQUENCIAL_PDV = :SEQUENCIAL_PDV";

// Only a change of situation writes; the authorisation keeps a date it already has.
constexpr const char* kSqlAtualizaCupom =
    "BEGIN\n"
    "  UPDATE NORVA_PDV.CUPOM\n"
    "     SET SITUACAO = :SITUACAO, CHAVE_ACESSO = :CHAVE_ACESSO, NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO,\n"
    "         SERIE_NFE = :SERIE_NFE,\n"
    "         DATA_AUTORIZACAO = CASE WHEN :AUTORIZADO = 1 THEN NVL(DATA_AUTORIZACAO, :DATA_AUTORIZACAO)\n"
    "                                 ELSE DATA_AUTORIZACAO END\n"
    "   WHERE ID_CUPOM = :ID_CUPOM AND NVL(SITUACAO, ' ') <> :SITUACAO_NOVA;\n"
    "END;";

constexpr const char* kSemParametros =
    "Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, aba SAT.";
constexpr const char* kDelimitadorDiferente =
    "O Delimitador de arquivo, para documentos do tipo CFE, configurado no sitema está diferente do Delimitador "
    "configurado no NeverStop, por favor verifique.";

// Asked again before each open instead of being kept, so the queries follow the connection the
// library has at that moment.
std::string DBX() { return Global_Library.DBXConnection().DatabaseName(); }

// The holder form, closed and freed (a TSAT's end, also one whose construction failed).
void LiberaHolder() {
  // Makes a second release harmless: a failed construction and a destructor can both arrive here,
  // and the later one finds null and leaves.
  if (!F_SAT) return;
  F_SAT->Q_PDV_CUPOM.Close();
  F_SAT->Q_PDV_CUPOM_DBE.Close();
  F_SAT->Q_PARAMETRO_PDV.Close();
  F_SAT->Q_TagsSAT.Close();
  F_SAT->Q_TagsSatItem.Close();
  F_SAT->Q_TagsRecebCupom.Close();
  F_SAT->Free();
  // Without the null, the next Construindo would take the freed form for a living one and skip
  // creating its own.
  F_SAT = nullptr;
}

// A constructor's steps: a refusal frees the holder as the destructor would.
template <class TPassos>
void Construindo(TPassos&& passos) {
  // C++ runs no destructor for an object whose constructor throws, so ~TSAT would not free the
  // form. The catch does that work and passes the original exception on unchanged.
  try {
    // An existing form is reused. release() takes the new form out of its smart pointer, and from
    // then on LiberaHolder is what frees it.
    if (!F_SAT) F_SAT = MakeComponent<TF_SAT>(nullptr).release();
    passos();
  } catch (...) {
    LiberaHolder();
    throw;
  }
}

}  // namespace

// The point-of-sale connection is opened when a query first runs.
TF_SAT::TF_SAT(TComponent* AOwner) : TForm(AOwner) {
  SetName("F_SAT");
  Q_PDV_CUPOM.SQL.SetText(kSqlCupom);
  // The same statement as Q_PDV_CUPOM. LeParametrosCupom names a database only for that one, so
  // this query keeps the connection it has without it.
  Declara(Q_PDV_CUPOM_DBE, {.Sql = kSqlCupom});
  Q_PARAMETRO_PDV.SQL.SetText(kSqlParametroPdv);
  Q_TagsSAT.SQL.SetText(kSqlTagsSAT);
  Q_TagsSatItem.SQL.SetText(kSqlTagsSatItem);
  Q_TagsRecebCupom.SQL.SetText(kSqlTagsRecebCupom);
}

// The column order of the statement is the line order of the text, and the column names go out as
// the tag names. A row with A = " São ", B null and then FIM gives the single line "A=Sao".
void TF_SAT::GerarTags(TStringList& arquivo, const TDataSet& Q_Tags) {
  for (int i = 0; i < Q_Tags.FieldCount(); ++i) {
    const TField& campo = Q_Tags.Fields(i);
    // The marker is compared without regard to case. Columns placed after it in a statement stay
    // out of the text, so new tags belong before it.
    if (UpperCase(campo.FieldName()) == "FIM") break;
    if (campo.IsNull()) continue;
    arquivo.Add(campo.FieldName() + "=" + Trim(JuntaLinhas(ReplaceCaracteres(campo.AsString()))));
  }
}

std::string TF_SAT::ReplaceCaracteres(const std::string& value) {
  // The entries are pairs of strings, not of characters, because an accented letter takes more
  // than one byte in UTF-8. A letter absent from the table passes through unchanged.
  static const std::pair<const char*, const char*> tabela[] = {
      {"á", "a"}, {"à", "a"}, {"â", "a"}, {"ã", "a"}, {"ç", "c"}, {"é", "e"}, {"è", "e"}, {"ê", "e"},
      {"í", "i"}, {"ì", "i"}, {"î", "i"}, {"ó", "o"}, {"ò", "o"}, {"ô", "o"}, {"õ", "o"}, {"ú", "u"},
      {"ù", "u"}, {"û", "u"}, {"Á", "A"}, {"À", "A"}, {"Â", "A"}, {"Ã", "A"}, {"Ç", "C"}, {"É", "E"},
      {"È", "E"}, {"Ê", "E"}, {"Í", "I"}, {"Ì", "I"}, {"Î", "I"}, {"Ó", "O"}, {"Ò", "O"}, {"Ô", "O"},
      {"Õ", "O"}, {"Ú", "U"}, {"Ù", "U"}, {"Û", "U"}, {"Ë", "e"}, {"Ü", "u"}, {"º", "."}, {"ª", "."}};
  std::string texto = value;
  // One pass over the text per entry. The order of the entries does not matter, since no
  // replacement is itself a key of the table: "Nº São" becomes "N. Sao".
  for (const auto& [de, para] : tabela) texto = SubstituiTexto(texto, de, para);
  return texto;
}

TSAT::TSAT(double id_cupom, TTipoConexao tipoConexao) {
  Construindo([&] { LeParametrosCupom(id_cupom, tipoConexao); });
}

// Fills the fields first and checks them afterwards, in a fixed order, so the clerk is told of the
// first missing value and not of all of them.
void TSAT::LeParametrosCupom(double id_cupom, TTipoConexao tipoConexao) {
  // Mind the names: tcDBE takes Q_PDV_CUPOM, which runs on the DBX connection, and the query with
  // DBE in its name serves the other value of tipoConexao.
  TQuery& q = tipoConexao == tcDBE ? F_SAT->Q_PDV_CUPOM : F_SAT->Q_PDV_CUPOM_DBE;
  q.Close();
  if (tipoConexao == tcDBE) q.DatabaseName = DBX();
  q.ParamByName("ID_CUPOM").SetAsFloat(id_cupom);
  q.Open();
  FPortaSat = Texto(q, "SAT_PORTA");
  FIpSat = Texto(q, "SAT_IP");
  FSequencialPDV = Num(q, "SEQUENCIAL_PDV");
  FNumeroCupom = Texto(q, "NUMERO_CUPOM");
  FDelimitador = Texto(q, "SAT_DELIMITADOR");
  FNomeImpressora = Texto(q, "NFCE_IMPRESSORA");
  FSerie = Texto(q, "SAT_SERIE");
  FFormaImpressao = Texto(q, "FORMA_IMPRESSAO");
  // Kept as text because it goes out as such, as the IdIntegracao of the TX2 and the id of the
  // status query. The database parameters turn it back with StrToFloat.
  FIdCupom = FloatToStr(id_cupom);
  // Trimmed, so a host or port of blanks counts as missing.
  if (Trim(FPortaSat).empty() || Trim(FIpSat).empty()) throw Exception(kSemParametros);
  // Not trimmed, unlike the host and port: the delimiter is matched in the answers exactly as it
  // is stored.
  if (FDelimitador.empty())
    throw Exception(
        "O delimitador de campo utilizado na leitura do arquivo de retorno não está configurado na "
        "norva_pdv.parametros campo sat_delimitador.");
  // These four values are required but not kept in any field; the check stops a coupon before the
  // service is called without them.
  if (Vazio(q, "CNPJ_SOFTWARE_HOUSE")) throw Exception("O CNPJ da Software House não está parametrizado.");
  if (Vazio(q, "SAT_VERSAO")) throw Exception("A versão do SAT utilizado não está parametrizada.");
  if (Vazio(q, "SAT_ID_MODELO_DOCUMENTO"))
    throw Exception("O modelo de documento utilizado para o SAT não está parametrizado.");
  if (Vazio(q, "SAT_SIGN_AC")) throw Exception("A assinatura do SAT não está parametrizada.");
  // The statement gives 0 only for a CPF of eleven zeros. A null CPF falls into the ELSE and gives
  // 1, so such a coupon needs a full address as well.
  if (Inteiro(q, "INFORMADO_CLIENTE") == 1) {
    if (Vazio(q, "CLI_UF"))
      throw Exception("A UF do cliente não foi informada. Por favor verifique se o CEP do cliente está cadastrado.");
    if (Vazio(q, "CLI_MUNI"))
      throw Exception(
          "O município do cliente não foi informado. Por favor verifique se o município está informado "
          "no cadastro do cliente.");
    if (Vazio(q, "CLI_BAIRRO"))
      throw Exception(
          "O bairro do cliente não foi informado. Por favor verifique se o bairro está informado no "
          "cadastro do cliente.");
    if (Vazio(q, "CLI_END"))
      throw Exception(
          "O endereço do cliente não foi informado. Por favor verifique se o endereço está informado no "
          "cadastro do cliente.");
  }
}

TSAT::TSAT(double sequencialPDV) {
  Construindo([&] { LeParametrosPdv(sequencialPDV); });
}

// Leaves FDelimitador and FIdCupom empty. Printing works from the fields read here, while
// ExigeDelimitador refuses any answer that has to be split for such an object.
void TSAT::LeParametrosPdv(double sequencialPDV) {
  TQuery& q = F_SAT->Q_PARAMETRO_PDV;
  q.Close();
  q.DatabaseName = DBX();
  q.ParamByName("SEQUENCIAL_PDV").SetAsFloat(sequencialPDV);
  q.Open();
  FPortaSat = Texto(q, "SAT_PORTA");
  FIpSat = Texto(q, "SAT_IP");
  FSequencialPDV = Num(q, "SEQUENCIAL_PDV");
  FNomeImpressora = Texto(q, "NFCE_IMPRESSORA");
  FSerie = Texto(q, "SAT_SERIE");
  FFormaImpressao = Texto(q, "FORMA_IMPRESSAO");
  if (Trim(FPortaSat).empty() || Trim(FIpSat).empty()) throw Exception(kSemParametros);
}

TSAT::~TSAT() { LiberaHolder(); }

// Builds a new client for each call, so a changed setting counts from the next request on. Address
// and port come from the PDV, the identification from the module settings.
TServidorEDoc TSAT::Servidor() const {
  TConfiguracaoEDoc c;
  c.Host = FIpSat;
  c.Porta = FPortaSat;
  c.Cnpj = ConfiguracaoModulo(VariavelSatCnpj);
  c.Grupo = ConfiguracaoModulo(VariavelSatGrupo);
  c.Usuario = ConfiguracaoModulo(VariavelSatUsuario);
  c.Senha = ConfiguracaoModulo(VariavelSatSenha);
  c.Delimitador = FDelimitador;
  return TServidorEDoc(std::move(c));
}

// Consumes the answer from the left. With "|" as delimiter, "A|B|C" gives "A" and leaves "B|C";
// the third call gives "C" and leaves nothing, and further calls give empty fields instead of
// failing.
std::string TSAT::CampoRetorno(std::string& retorno) const {
  const auto pos = retorno.find(FDelimitador);
  std::string campo = retorno.substr(0, pos);
  retorno.erase(0, pos == std::string::npos ? retorno.size() : pos + FDelimitador.size());
  return campo;
}

// An answer without the delimiter would land whole in the first field and leave the status empty,
// so it is refused before the splitting starts.
void TSAT::ExigeDelimitador(const std::string& retorno) const {
  if (FDelimitador.empty() || retorno.find(FDelimitador) == std::string::npos) throw Exception(kDelimitadorDiferente);
}

// Belongs before the LeRetorno methods: an exception answer split into fields would put pieces of
// its message into the key and the status.
void TSAT::VerificaExcecao(const std::string& retorno) {
  const TRespostaEDoc resposta(retorno, FDelimitador);
  if (resposta.Excecao()) throw Exception(" " + resposta.TextoApos(2));
}

// Takes a copy because CampoRetorno eats the text. The description is what remains after three
// fields, delimiters included: "P|K|06000|x|y" gives status 06000 and description "x|y".
void TSAT::LeRetornoEnvio(std::string retorno) {
  ExigeDelimitador(retorno);
  FProtocolo = CampoRetorno(retorno);
  FChave = CampoRetorno(retorno);
  FStat = CampoRetorno(retorno);
  FDescricao = retorno;
}

// This answer has one field fewer than the sending one: it carries no key, so FChave keeps the
// value it had.
void TSAT::LeRetornoCancelamento(std::string retorno) {
  ExigeDelimitador(retorno);
  FProtocolo = CampoRetorno(retorno);
  FStat = CampoRetorno(retorno);
  FDescricao = retorno;
}

// Reads ten fields by position: key, one skipped, status, one skipped, date, time, number, two
// skipped, description. The calls that discard their result keep the later fields aligned and
// cannot be removed.
void TSAT::LeRetornoConsulta(std::string retorno) {
  ExigeDelimitador(retorno);
  FChave = CampoRetorno(retorno);
  CampoRetorno(retorno);
  FStat = CampoRetorno(retorno);
  CampoRetorno(retorno);
  std::string data = SubstituiTexto(CampoRetorno(retorno), "-", "");
  // After the hyphens are gone the date is read as yyyymmdd and turned into dd/mm/yyyy, characters
  // 6-7, 4-5 and 0-3. A text shorter than eight characters gives an empty date, which
  // AtualizaCupom writes as null.
  FDataEmissao = data.size() >= 8 ? data.substr(6, 2) + "/" + data.substr(4, 2) + "/" + data.substr(0, 4) : "";
  FHoraEmissao = CampoRetorno(retorno);
  // Held apart from FNumeroCupom, which starts with the number stored in the row: AtualizaCupom
  // writes back only a number that the service itself gave.
  FNumeroCupomConsulta = CampoRetorno(retorno);
  FNumeroCupom = FNumeroCupomConsulta;
  CampoRetorno(retorno);
  CampoRetorno(retorno);
  FDescricao = CampoRetorno(retorno);
}

// Writes two opening lines, the header between INCLUIR and the item blocks, then a block per
// payment and the closing SALVAR. The header is read by rCFe.id_NFCe but items and payments by
// FIdCupom, so rCFe has to name the coupon this TSAT was built for.
void TSAT::GerarTX2Sat(int, TNFCe& rCFe, const TDataSet& q_Parametros) {
  TQuery& cabecalho = F_SAT->Q_TagsSAT;
  try {
    TStringList tx2;
    tx2.Add("Formato=tx2");
    tx2.Add("IdIntegracao=" + FIdCupom);
    tx2.Add("INCLUIR");
    cabecalho.Close();
    cabecalho.DatabaseName = DBX();
    cabecalho.ParamByName("ID_CUPOM").SetAsFloat(rCFe.id_NFCe);
    cabecalho.Open();
    F_SAT->GerarTags(tx2, cabecalho);
    const double cupom = StrToFloat(FIdCupom);
    TQuery& itens = F_SAT->Q_TagsSatItem;
    itens.Close();
    itens.DatabaseName = DBX();
    itens.ParamByName("ID_CUPOM").SetAsFloat(cupom);
    itens.Open();
    for (; !itens.Eof(); itens.Next()) {
      tx2.Add("INCLUIRITEM");
      F_SAT->GerarTags(tx2, itens);
      tx2.Add("SALVARITEM");
    }
    itens.Close();
    TQuery& pagamentos = F_SAT->Q_TagsRecebCupom;
    pagamentos.Close();
    pagamentos.DatabaseName = DBX();
    // The payments statement takes the same coupon under three parameter names, and each one must
    // be bound before the open.
    for (const char* p : {"ID_CUPOM", "ID_CUPOM_MANUAL", "ID_CUPOM_DINHEIRO"})
      pagamentos.ParamByName(p).SetAsFloat(cupom);
    pagamentos.Open();
    for (; !pagamentos.Eof(); pagamentos.Next()) {
      tx2.Add("INCLUIRPARTE=PAGAMENTO");
      F_SAT->GerarTags(tx2, pagamentos);
      tx2.Add("SALVARPARTE=PAGAMENTO");
    }
    pagamentos.Close();
    // The printer comes from the caller's dataset, not from this object's fields, and is named
    // only when the print form is "E".
    if (Texto(q_Parametros, "FORMA_IMPRESSAO") == "E" && !Texto(q_Parametros, "NFCE_IMPRESSORA").empty())
      tx2.Add("Impressora=" + Texto(q_Parametros, "NFCE_IMPRESSORA"));
    tx2.Add("SALVAR");
    // Assigned after everything else has succeeded, so a failure halfway leaves the caller's text
    // as it was.
    rCFe.NFCe = tx2;
  } catch (const std::exception& e) {
    // Only the header query needs closing here; the other two are closed at the start of their
    // next use.
    cabecalho.Close();
    throw Exception(e.what());
  }
  cabecalho.Close();
}

// enviarCFESat calls this after the post and before it looks at the answer, so the row holds the
// text that was sent even when the service refuses the coupon.
void TSAT::GravaTX2(const std::string& texto) {
  try {
    TQuery q("Q_GravaTX2");
    q.DatabaseName = DBX();
    q.SQL.SetText("UPDATE /*PRG #8108*/ NORVA_PDV.CUPOM SET TXT2 = :TXT2 WHERE ID_CUPOM = :ID_CUPOM");
    q.ParamByName("TXT2").SetAsString(texto);
    q.ParamByName("ID_CUPOM").SetAsFloat(StrToFloat(FIdCupom));
    q.ExecSQL();
  } catch (const std::exception& e) {
    throw Exception("Erro ao atualizar o TX2!\r" + std::string(e.what()));
  }
}

TRetornoManager TSAT::enviarCFESat(int vExisteCST900, TNFCe& rCFe, const TDataSet& q_Parametros) {
  try {
    // 1.
    GerarTX2Sat(vExisteCST900, rCFe, q_Parametros);
    // 2. The whole body is the TX2 text in the server's encoding.
    std::string texto;
    // CR LF goes between the lines and not after the last one. The same string is posted and
    // stored.
    for (int i = 0; i < rCFe.NFCe.Count(); ++i) texto += (i ? "\r\n" : "") + rCFe.NFCe[i];
    const std::string retorno =
        Servidor().Post(CaminhoEDoc("nfce/envia"), std::vector<std::string>{UrlEncodeArquivo(texto)}).Texto();
    // 3.
    GravaTX2(texto);
    // 4.
    VerificaExcecao(retorno);
    // 5.
    if (retorno.empty()) throw Exception("Problema ao Enviar CFe ao SAT: O retorno não foi preenchido pelo SAT");
    // 6.
    LeRetornoEnvio(retorno);
    // Any status other than 06000 ends the send with the raw answer in the message; the coupon is
    // then neither queried nor printed.
    if (FStat != "06000") throw Exception("Problema ao Enviar CFe ao SAT: " + retorno);
    // 7.
    const std::string chave = FChave;
    // The key was copied just before because this query overwrites FChave with the one in its own
    // answer. It also writes the situation to the row.
    TRetornoManager r = ConsultarCFeSAT();
    // Runs with the row already updated: a printing failure reaches the caller as a send error
    // while the coupon keeps its new situation.
    ImprimirCFE(chave);
    return r;
  } catch (const std::exception& e) {
    throw Exception("Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro retornado.\r" +
                    std::string(e.what()));
  }
}

// Looks the coupon up by FIdCupom, so it needs no earlier send by this object. The text for an
// unknown coupon is tested before VerificaExcecao, so that the caller gets TRegistroNaoEncontrado
// and can tell this case from other failures.
TRetornoManager TSAT::ConsultarCFeSAT() {
  // 1.
  const std::string retorno = Servidor().Get(CaminhoEDoc("nfce/consultaoffline/sat", {{"id", FIdCupom}})).Texto();
  // 2.
  if (retorno.empty()) throw Exception("Problema ao Consultar CFe no SAT: O retorno não foi preenchido pelo SAT");
  // 3.
  if (MaiusculasAscii(retorno).find("NENHUM REGISTRO FOI ENCONTRADO") != std::string::npos)
    throw TRegistroNaoEncontrado("O Cupom Consultado não foi encontrado no SAT.");
  // 4.
  VerificaExcecao(retorno);
  LeRetornoConsulta(retorno);
  // 5.
  TRetornoManager r;
  r.numero_documento = FNumeroCupom;
  r.chaveAcesso = FChave;
  // The service's status becomes the row's letter and the return code: 06000 gives "A" and 100,
  // 07000 gives "C" and 101. Another status sets none of the three values.
  if (FStat == "06000") {
    r.situacao = "A";
    r.codigoRetorno = "100";
    r.descricaoRetorno = "Autorizado o uso da CFe pelo SAT.";
  } else if (FStat == "07000") {
    r.situacao = "C";
    r.codigoRetorno = "101";
    r.descricaoRetorno = "Cancelamento Homologado pelo SAT.";
  }
  // 6.
  AtualizaCupom(r.situacao);
  return r;
}

// Writes what LeRetornoConsulta left in the fields, so it belongs after that call.
void TSAT::AtualizaCupom(const std::string& situacao) {
  try {
    TDateTime emissao{};
    TDateTime hora{};
    const bool temData = TryStrToDate(FDataEmissao, emissao);
    // The time is optional: when date and time together do not parse, the date alone is kept.
    if (temData && TryStrToDateTime(FDataEmissao + " " + FHoraEmissao, hora)) emissao = hora;
    TQuery q("Q_AtualizaCupom");
    q.DatabaseName = DBX();
    q.SQL.SetText(kSqlAtualizaCupom);
    q.ParamByName("SITUACAO").SetAsString(situacao);
    q.ParamByName("CHAVE_ACESSO").SetAsString(FChave);
    // Null when the answer had no number, since an empty text would not convert to a number.
    q.ParamByName("NUMERO_DOCUMENTO")
        .SetValue(FNumeroCupomConsulta.empty() ? Variant() : Variant(StrToFloat(FNumeroCupomConsulta)));
    q.ParamByName("SERIE_NFE").SetAsString(FSerie);
    // Opens the branch of the statement that fills DATA_AUTORIZACAO; for a cancellation the column
    // keeps its value.
    q.ParamByName("AUTORIZADO").SetAsInteger(situacao == "A" ? 1 : 0);
    if (temData)
      q.ParamByName("DATA_AUTORIZACAO").SetAsDateTime(emissao);
    else
      q.ParamByName("DATA_AUTORIZACAO").Clear();
    q.ParamByName("ID_CUPOM").SetAsFloat(StrToFloat(FIdCupom));
    // The same letter under a second name, for the guard in the WHERE. A row already in "A" that
    // is queried again as "A" matches nothing, and its key and number are not rewritten either.
    q.ParamByName("SITUACAO_NOVA").SetAsString(situacao);
    q.ExecSQL();
  } catch (const std::exception& e) {
    throw Exception("Falha ao atualizar o cupom! " + std::string(e.what()));
  }
}

// Does not touch the coupon's row and does not raise on a refusal. The caller recognises success
// by situacao "C", given only for status 07000; otherwise descricaoRetorno holds the status and
// the reason.
TRetornoManager TSAT::CancelarCFESAT(const std::string& Chave_Acesso, const std::string&) {
  const std::string retorno =
      Servidor()
          .Post(CaminhoEDoc("nfce/cancela"), std::vector<std::string>{UrlEncodeArquivo("chavenota=" + Chave_Acesso)})
          .Texto();
  VerificaExcecao(retorno);
  LeRetornoCancelamento(retorno);
  TRetornoManager r;
  if (FStat == "07000") {
    r.situacao = "C";
    r.descricaoRetorno = FDescricao;
  } else {
    r.descricaoRetorno = "\r Problema ao Cancelar CFe pelo SAT. \r" + FStat + ": " + FDescricao;
  }
  return r;
}

std::string TSAT::ImprimirCFE(const std::string& chaveAcesso) {
  try {
    const TServidorEDoc servidor = Servidor();
    // With form "E" the service does the printing, on the named printer or, without a name,
    // through the path that leaves the printer out. Any other form fetches a PDF and prints it on
    // this machine.
    if (FFormaImpressao == "E")
      return servidor
          .Get(FNomeImpressora.empty() ? CaminhoEDoc("nfce/imprime/sat", {{"chave", chaveAcesso}})
                                       : CaminhoEDoc("nfce/imprime/sat/impressora",
                                                     {{"chave", chaveAcesso}, {"impressora", FNomeImpressora}}))
          .Texto();
    // The answer of this request is what Baixa works from to obtain the file, and it is also the
    // text returned to the caller.
    const std::string retorno = servidor.Get(CaminhoEDoc("nfce/imprime/sat/pdf", {{"chave", chaveAcesso}})).Texto();
    // The file takes the key's digits only.
    const std::filesystem::path arquivo = servidor.Baixa(retorno, ApenasDigitos(chaveAcesso) + ".pdf");
    os::ShellPrint(arquivo);
    return retorno;
  } catch (const std::exception& e) {
    throw Exception(e.what());
  }
}
