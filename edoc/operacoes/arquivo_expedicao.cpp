// The expedition file of the load page's notes: for each selected note whose customer asks for
// it, what the loading-bay readers recorded is written in the customer's layout, queued by
// e-mail to each of the customer's "FA" addresses with the file attached, and the file deleted.
// The layout's fields are checked against the data view's columns and selected under
// positional names, so a stored text never becomes part of the statement; the writers
// (arquivo_expedicao_escritores.cpp) take each field's description and format from the layout.
#include "edoc/U_eDoc.h"

#include "core/config_routines.h"
#include "core/rotinas_tela.h"
#include "core/session_routines.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace {

// Takes the selected notes one by one through a chain: the customer's preference decides whether
// to go on, the layout's fields become a generated SELECT over this view, a writer turns the rows
// into a temporary file, and each address gets a notification carrying it. Three members link the
// methods: vArquivoExpedicaoGerado tells whether a file came out, vCampoExpedicao names the field
// in hand for error messages, and vAutoTextoExpedicao tells whether the message text was found.
// Expected obstacles are logged in red and the loop moves on, while EAbort is passed up to the
// caller. The last three methods leave number, time and padding rules to the database.
constexpr const char* kVisaoDados = "NORVA_VEN.V_DADOS_LAYOUT_ARQUIVO_EXP_REC";

// The customer's preference and the state of its layout: "A" inactive, "B" of another use.
constexpr const char* kSqlPreferenciaCliente =
    "SELECT /*PRG #8228*/ C.ENVIAR_ARQUIVO_EXPEDICAO_EMAIL, C.ID_LAYOUT_ARQUIVO_EXP_REC,\n"
    "       (SELECT CASE WHEN L.ATIVO = 0 THEN 'A' WHEN L.ATIVO = 1 AND L.EXPEDICAO = 0 THEN 'B' END\n"
    "          FROM NORVA_VEN.LAYOUT_ARQUIVO_EXP_REC L\n"
    "         WHERE L.ID_LAYOUT_ARQUIVO_EXP_REC = C.ID_LAYOUT_ARQUIVO_EXP_REC) SITUACAO_LAYOUT\n"
    "  FROM NORVA_FIN.CLIENTE C\n"
    "  JOIN NORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE\n"
    " WHERE C.ID_ENTIDADE = :ID_ENTIDADE\n"
    " ORDER BY C.CODIGO_CLIENTE\n"
    " LIMIT 1";

// Q_LayoutArquivoCampos: the layout's fields in order.
constexpr const char* kSqlLayoutCampos =
    "SELECT /*PRG #8228*/ V.CAMPO, V.DESCRICAO, V.FORMATO\n"
    "  FROM NORVA_VEN.V_ARQUIVO_EXPEDICAO V\n"
    " WHERE V.ID_LAYOUT_ARQUIVO_EXP_REC = :ID_LAYOUT\n"
    " ORDER BY V.ORDEM";

constexpr const char* kSqlFormatoLayout =
    "SELECT /*PRG #8228*/ FORMATO FROM NORVA_VEN.LAYOUT_ARQUIVO_EXP_REC WHERE ID_LAYOUT_ARQUIVO_EXP_REC = :ID_LAYOUT";

// Q_email: the "FA" addresses of the note's destination.
constexpr const char* kSqlEmailDestino =
    "SELECT /*PRG #8228*/ EMAIL FROM NORVA_VEN.ENTIDADE_EMAIL\n"
    " WHERE ID_ENTIDADE = :ID_ENTIDADE AND TIPO_MAIL = 'FA' AND EMAIL IS NOT NULL\n"
    " ORDER BY ID_ENTIDADE_EMAIL";

// The company's auto text of the expedition file (process 7) and the process's sender.
constexpr const char* kSqlAutoTexto =
    "SELECT /*PRG #8228*/ AT.MENSAGEM, AT.ASSUNTO, PN.REMETENTE_DEFAULT\n"
    "  FROM NORVA_VEN.PARAMETROS P\n"
    "  JOIN NORVA.AUTO_TEXTO AT ON AT.ID_AUTO_TEXTO = P.ID_AUTO_TEXTO_EXPED_FAT_EMAIL\n"
    "  JOIN NORVA.PROCESSO_NOTIFICACAO PN ON PN.ID_PROCESSO_NOTIFICACAO = AT.ID_PROCESSO_NOTIFICACAO\n"
    " WHERE P.CODIGO_EMPRESA = :EMPRESA AND AT.ID_PROCESSO_NOTIFICACAO = 7";

// The notification and its attachment commit together with the caller's transaction.
constexpr const char* kSqlInsereNotificacao =
    "INSERT /*PRG #8228*/ INTO NORVA.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO,\n"
    "  USUARIO_CRIACAO, TIPO, REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA)\n"
    "VALUES (:ID_NOTIFICACAO, 7, SYSDATE, :USUARIO, 'E', :REMETENTE, :DESTINATARIO, :ASSUNTO, :MENSAGEM, 0,\n"
    "  'NORVA_NFE.NOTA_FISCAL', :CHAVE, :CODIGO_EMPRESA)";

constexpr const char* kSqlInsereAnexo =
    "INSERT /*PRG #8228*/ INTO NORVA.NOTIFICACAO_ANEXO (ID_NOTIFICACAO_ANEXO, ID_NOTIFICACAO, ANEXO, NOME_ARQUIVO)\n"
    "VALUES (NORVA.SQ_NOTIFICACAO_ANEXO.NEXTVAL, :ID_NOTIFICACAO, :ANEXO, :NOME_ARQUIVO)";

// Ids travel as double; the "0" picture writes them without decimals, so 1234.0 becomes "1234".
std::string NumeroTexto(double v) { return FormatFloat("0", v); }

std::string ExtensaoExpedicao(const std::string& formato) {
  if (formato == "E") return ".csv";
  if (formato == "J") return ".json";
  // "F", "P", "I", "T" and an empty format all end here.
  return ".txt";
}

// The data view's column names, upper case.
std::set<std::string> ColunasVisaoDados() {
  // The false condition brings no rows, but the result still describes its columns, which is all
  // that is needed.
  auto q = Consulta(std::string("SELECT * FROM ") + kVisaoDados + " WHERE 1 = 0");
  std::set<std::string> colunas;
  // The layout's names are folded with the same UpperCase before the lookup; both sides must keep
  // the same folding or valid fields would be refused.
  for (int i = 0; i < q->FieldCount(); ++i) colunas.insert(UpperCase(q->Fields(i).FieldName()));
  return colunas;
}

}  // namespace

// Moves the caller's own cursor through the whole selection and leaves it at the end. Every reason
// for not sending skips only the current note.
void TF_eDoc::enviarArquivoExpedicao(TQuery* selecao) {
  if (!selecao) return;
  bool configurando = false;
  for (selecao->First(); !selecao->Eof(); selecao->Next()) {
    // 1.
    vArquivoExpedicaoGerado = 0;
    const double entidade = Num(*selecao, "ID_ENTIDADE_DEST");
    // 2.
    auto cliente = Consulta(kSqlPreferenciaCliente, {{"ID_ENTIDADE", Variant(entidade)}});
    // The layout is judged before the sending preference, so "A" or "B" is logged whatever
    // ENVIAR_ARQUIVO_EXPEDICAO_EMAIL holds. An active expedition layout matches neither CASE
    // branch, gives null and passes both tests.
    if (!cliente->IsEmpty()) {
      const std::string situacao = Texto(*cliente, "SITUACAO_LAYOUT");
      const std::string inicio = "Arquivo Expedição não enviado porque o Layout " +
                                 NumeroTexto(Num(*cliente, "ID_LAYOUT_ARQUIVO_EXP_REC")) +
                                 " parametrizado nas Preferências do Cliente " + NumeroTexto(entidade);
      if (situacao == "A") {
        exibirLog(inicio + " não está Ativo.", clRed);
        continue;
      }
      if (situacao == "B") {
        exibirLog(inicio + " não é do tipo Expedição.", clRed);
        continue;
      }
    }
    // 3.
    if (cliente->IsEmpty() || Inteiro(*cliente, "ENVIAR_ARQUIVO_EXPEDICAO_EMAIL") != 1) continue;
    // Keeps the two progress lines to one appearance per selection, at the first customer who
    // wants the file.
    if (!configurando) {
      configurando = true;
      exibirLog("Configurando Layout Da Expedição para envio de email...", clBlack);
      exibirLog("Carregando parâmetros...", clBlack);
    }
    const double layout = Num(*cliente, "ID_LAYOUT_ARQUIVO_EXP_REC");
    auto campos = Consulta(kSqlLayoutCampos, {{"ID_LAYOUT", Variant(layout)}});
    // A layout without fields would yield a SELECT with no columns, so the note is passed over
    // without a message.
    if (campos->IsEmpty()) continue;
    gerarArquivoExpedicaoNota(*campos, Texto(*selecao, "NUMERO_DOCUMENTO"), Num(*selecao, "CODIGO_EMPRESA"),
                              Texto(*selecao, "NOME_DEST"), layout, Num(*selecao, "ID_NOTA_FISCAL"), entidade);
  }
  // 4.
  if (vArquivoExpedicaoGerado == 1 && vAutoTextoExpedicao)
    exibirLog("Envio de email com o Layout da Expedição finalizado.", clBlack);
}

void TF_eDoc::gerarArquivoExpedicaoNota(TQuery& campos, const std::string& numero, double empresa,
                                        const std::string& /*nomeDestino*/, double idLayout, double idNota,
                                        double idEntidade) {
  // Reads vCampoExpedicao when called, not when defined. Since the writers update that member too,
  // the message names the field being handled when the failure came.
  const auto falhaFormato = [&](const std::string& mensagem) {
    vArquivoExpedicaoGerado = 0;
    exibirLog(
        "Este cliente está configurado para enviar arquivo da Expedição por e-mail e o Layout configurado "
        "possui o campo " +
            vCampoExpedicao + " com problema de formato." +
            " Por favor, verifique o Cadastro de Layout de Arquivo Expedição/Recepção! " + mensagem,
        clRed);
  };
  // 1.
  auto emails = Consulta(kSqlEmailDestino, {{"ID_ENTIDADE", Variant(idEntidade)}});
  // 2. Each layout field, checked against the view, under its position's name.
  const std::set<std::string> colunas = ColunasVisaoDados();
  // For two fields A and B the list grows to "TMP.A C1, TMP.B C2": the first item opens the list
  // and each later one brings its own comma.
  std::string sql = "SELECT /*PRG #8228*/";
  int posicao = 0;
  for (campos.First(); !campos.Eof(); campos.Next()) {
    // Counts from 1 in the layout's order. The writers read the layout again by ORDEM and pair its
    // fields with these columns by index, so both orders must stay the same.
    ++posicao;
    const std::string campo = UpperCase(Trim(Texto(campos, "CAMPO")));
    vCampoExpedicao = std::to_string(posicao) + " - " + Texto(campos, "DESCRICAO");
    // A column name cannot be a bind parameter, so this test has to stay ahead of the append
    // below. One unknown field gives up the whole file, not just that column.
    if (!colunas.contains(campo)) {
      falhaFormato("Campo " + campo + " inexistente.");
      return;
    }
    sql += std::string(posicao == 1 ? "\n " : "\n,") + " TMP." + campo + " C" + std::to_string(posicao);
  }
  // The inner V.* keeps ID_EXPEDICAO_LEITORA available for sorting even when the layout does not
  // select it.
  sql += std::string("\n  FROM (SELECT V.* FROM ") + kVisaoDados +
         " V WHERE V.ID_NOTA_FISCAL = :ID_NOTA_FISCAL) TMP\n ORDER BY TMP.ID_EXPEDICAO_LEITORA";
  auto dados = Consulta(sql, {{"ID_NOTA_FISCAL", Variant(idNota)}});
  // 3.
  if (dados->IsEmpty()) {
    vArquivoExpedicaoGerado = 0;
    exibirLog(
        "Arquivo Layout Da Expedição não foi gerado, pois não existe dados de Expedição por Leitora para "
        "envio do Arquivo por E-mail!",
        clRed);
    return;
  }
  // Declared outside the try so the handler can delete the file; still empty if the failure came
  // before the name was built.
  std::string arquivo;
  try {
    // 4.
    vArquivoExpedicaoGerado = 1;
    std::string formato;
    formatoLayoutExpedicao(idLayout, formato);
    // Note 123 in format "E" gives EXPEDICAO_NF123.csv. The same name is later stored as the
    // attachment's name.
    arquivo = (std::filesystem::path(GetNomeDiretorioTemp()) / ("EXPEDICAO_NF" + numero + ExtensaoExpedicao(formato)))
                  .string();
    // A leftover of the same name would otherwise pass the existence test below and be mailed when
    // the format has no writer. Removing a file that is not there is no error.
    std::filesystem::remove(arquivo);
    // 5.
    if (formato == "J")
      gravarArquivoJsonExpedicao(*dados, idLayout, arquivo);
    else
      gravarArquivoTextoExpedicao(*dados, formato, idLayout, arquivo);
    // Another letter writes no file: there is nothing to attach.
    if (std::filesystem::exists(arquivo))
      for (emails->First(); !emails->Eof(); emails->Next())
        notificarArquivoExpedicao(arquivo, Texto(*emails, "EMAIL"), empresa, numero, NumeroTexto(idNota));
    // Must wait for the end of the loop, because each notification reads the file again.
    std::filesystem::remove(arquivo);
    // 6.
    if (emails->IsEmpty()) {
      // The file was produced but had no recipient, so the flag goes back to 0 and the closing
      // message is withheld.
      vArquivoExpedicaoGerado = 0;
      exibirLog(
          "Este cliente não possui email parametrizado no cadastro de entidade, para o recebimento do "
          "documento " +
              numero + "!",
          clRed);
    }
  } catch (const EAbort&) {
    // An abort goes on unchanged instead of being logged as a format problem, so this handler must
    // stay ahead of the general one.
    throw;
  } catch (const std::exception& e) {
    // 7.
    std::error_code ignorado;
    // The error_code form does not throw on a file system error, so a failed deletion cannot
    // replace the message about the real cause.
    if (!arquivo.empty()) std::filesystem::remove(arquivo, ignorado);
    falhaFormato(e.what());
  }
}

void TF_eDoc::formatoLayoutExpedicao(double idLayout, std::string& formato) {
  auto q = Consulta(kSqlFormatoLayout, {{"ID_LAYOUT", Variant(idLayout)}});
  // With no layout row the text is empty: the name gets ".txt", no writer matches and no file is
  // written.
  formato = q->IsEmpty() ? std::string() : Texto(*q, "FORMATO");
}

// Runs once per address, each with its own notification and attachment. A failed insert is logged
// here and not rethrown, so the remaining addresses are still tried.
void TF_eDoc::notificarArquivoExpedicao(const std::string& arquivo, const std::string& email, double empresa,
                                        const std::string& /*numero*/, const std::string& idNota) {
  // 1.
  auto texto = Consulta(kSqlAutoTexto, {{"EMPRESA", Variant(empresa)}});
  // Also read by enviarArquivoExpedicao after its loop, to decide on the closing message.
  vAutoTextoExpedicao = !texto->IsEmpty();
  // 2.
  if (!vAutoTextoExpedicao) {
    exibirLog(
        "Não foi possível enviar o arquivo da Expedição por E-mail, porque o Auto Texto não foi configurado! "
        "Por favor, verifique os Parâmetros Comerciais, aba Faturamento / Arquivo Expedição!",
        clRed);
    return;
  }
  // 3.
  std::string pedido;
  // The dataset may be closed, empty or without this column; the order number then stays empty and
  // the mark is replaced by nothing.
  if (Q_Romaneio.Active() && !Q_Romaneio.IsEmpty() && Q_Romaneio.FindField("NUMERO_PEDIDO"))
    pedido = Texto(Q_Romaneio, "NUMERO_PEDIDO");
  // With order 55, "Pedido <NUMERO_PEDIDO>" becomes "Pedido 55", in whatever case the mark was
  // typed.
  const auto substitui = [&](const std::string& t) {
    return StringReplace(t, "<NUMERO_PEDIDO>", pedido, rfReplaceAll | rfIgnoreCase);
  };
  // 4.
  TDatabase& base = BaseModulo();
  try {
    GravaConfirmado(base, [&] {
      // Drawn before the insert because the attachment row must carry the same id.
      const double id = ProximaSequencia("NORVA.SQ_NOTIFICACAO");
      Executa(kSqlInsereNotificacao, {{"ID_NOTIFICACAO", Variant(id)},
                                      {"USUARIO", Variant(Trim(UsuarioBanco()))},
                                      {"REMETENTE", texto->FieldByName("REMETENTE_DEFAULT").Value()},
                                      {"DESTINATARIO", Variant(email)},
                                      {"ASSUNTO", Variant(substitui(Texto(*texto, "ASSUNTO")))},
                                      {"MENSAGEM", Variant(substitui(Texto(*texto, "MENSAGEM")))},
                                      {"CHAVE", Variant(idNota)},
                                      {"CODIGO_EMPRESA", Variant(empresa)}});
      // Binary mode keeps the writers' Windows-1252 bytes and CR LF endings exactly as they were
      // written.
      std::ifstream entrada(arquivo, std::ios::binary);
      // Raised inside the block, after the first insert, so the block itself sees the failure.
      if (!entrada) throw Exception("Arquivo não encontrado: " + arquivo);
      std::ostringstream bytes;
      bytes << entrada.rdbuf();
      auto anexo = NovaConsulta(kSqlInsereAnexo);
      anexo->ParamByName("ID_NOTIFICACAO").SetAsFloat(id);
      anexo->ParamByName("ANEXO").SetAsBlob(bytes.str());
      // Only the file name is stored, without the temporary folder's path.
      anexo->ParamByName("NOME_ARQUIVO").SetAsString(std::filesystem::path(arquivo).filename().string());
      anexo->ExecSQL();
    });
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    // 5.
    exibirLog("ocorreu um erro e não foi possível gerar na Notificação o Layout da Expedição Verifique: " +
                  MensagemServidor(e.what()),
              clRed);
  }
}

// Format "9990,00" with 12.5 is sent as "9990.00", comes back as "12.50" and is returned as
// "12,50"; format "00000" with 42 gives "00042".
std::string TF_eDoc::formatarNumeroExpedicao(const std::string& formato, double valor) {
  // The pattern needs a point as its decimal mark, and "FM" is taken out because the statement
  // puts its own in front.
  const std::string padrao = StringReplace(StringReplace(formato, ",", ".", rfReplaceAll), "FM", "", rfReplaceAll);
  auto q = Consulta("SELECT /*PRG #8228*/ TRIM(LPAD(TO_CHAR(:VALOR, 'FM' || :PADRAO), LENGTH(:PADRAO))) R FROM DUAL",
                    {{"VALOR", Variant(valor)}, {"PADRAO", Variant(padrao)}});
  const std::string r = Texto(*q, "R");
  // The comma returns only if the layout's format had one, so "0.00" keeps its point.
  return formato.find(',') != std::string::npos ? StringReplace(r, ".", ",", rfReplaceAll) : r;
}

// The value must follow the fixed day-first mask in the statement; one ending in 14:07:09 with
// format "HH24:MI" gives "14:07".
std::string TF_eDoc::formatarHoraExpedicao(const std::string& valor, const std::string& formato) {
  auto q = Consulta("SELECT /*PRG #8228*/ TO_CHAR(TO_TIMESTAMP(:VALOR, 'DD/MM/YYYY HH24:MI:SS'), :FORMATO) R FROM DUAL",
                    {{"VALOR", Variant(valor)}, {"FORMATO", Variant(StringReplace(formato, ",", ".", rfReplaceAll))}});
  return Texto(*q, "R");
}

// The format lends only its length: with five characters, "AB" gets three blanks and "ABCDEFG" is
// cut to "ABCDE". NVL supplies a blank because padding a null would give null.
std::string TF_eDoc::completarTextoExpedicao(const std::string& formato, const std::string& valor) {
  auto q = Consulta("SELECT /*PRG #8228*/ RPAD(NVL(:VALOR, ' '), LENGTH(:FORMATO)) R FROM DUAL",
                    {{"VALOR", Variant(valor)}, {"FORMATO", Variant(formato)}});
  return Texto(*q, "R");
}
