/*
 * Drives a whole NF-e export run: it reads the company's settings, finds the requested notes,
 * builds each note's text block from a set of queries, stores a copy per note and writes all
 * blocks into one file. The SQL comes from the note kind's description, so gerarNFe holds the
 * order of the steps and the kind decides which optional queries take part. The queries are form
 * members, rebound and reopened for every note, and the row readers handed to the text writer look
 * at them live. Two numbered key lists, filled through InsereClausulaIn, carry the notes: list 1
 * the requested ones, list 2 the ones the header query returned, kept until the conference print
 * is over.
 */
#include "printing/U_NFe.h"

#include "core/call_registry.h"
#include "core/clausula_in.h"
#include "core/rotinas_tela.h"
#include "core/session_routines.h"
#include "core/text_routines.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"
#include "platform/os/code_page.h"
#include "platform/os/errors.h"
#include "platform/os/replacing_file.h"
#include "platform/ui/application.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"
#include "printing/nfe_fontes.h"
#include "printing/nfe_layout.h"

#include <cmath>
#include <functional>
#include <set>
#include <vector>

namespace {

// Counted in bytes of the UTF-8 string, and applied before ObservacaoComReferencias works on the
// text.
constexpr int kMaxObservacao = 4344;

// Runs a phase of the run: any error becomes the phase's text, a carriage return and the
// underlying message.
void Fase(const std::string& Prefixo, const std::function<void()>& Passo) {
  // EAbort goes through untouched, so a deliberate cancel is not turned into an error with a
  // message. Its handler has to stand before the general one, which would otherwise take it if it
  // derives from std::exception.
  try {
    Passo();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw Exception(Prefixo + "\r" + e.what());
  }
}

// A column of the query's current row, by name in any letter case; "" for NULL.
TColunaNFe Colunas(TQuery& Consulta) {
  // Holds a reference to the query, not a row: each call reads whatever row is current at that
  // moment, and the query must outlive the function. A column the query does not have gives ""
  // just as NULL does.
  return [&Consulta](std::string_view Coluna) {
    const TField* campo = Consulta.FindField(Coluna);
    return campo ? Texto(*campo) : std::string();
  };
}

// Walks the query's rows from the first.
std::function<void(const std::function<void(const TColunaNFe&)>&)> Linhas(TQuery& Consulta) {
  // Nothing is read until the returned function runs. It starts with First, so the same rows can
  // be walked more than once, and the single colunas follows the cursor as it moves.
  return [&Consulta](const std::function<void(const TColunaNFe&)>& Linha) {
    const TColunaNFe colunas = Colunas(Consulta);
    for (Consulta.First(); !Consulta.Eof(); Consulta.Next()) Linha(colunas);
  };
}

// The note block without accents; Ü and ü stay as they are, as the emitter reads them.
std::string SemAcentos(const std::string& Texto) {
  // Copies the text in pieces: the stretch before the next Ü or ü goes through RemoveAcentos, then
  // the letter's two UTF-8 bytes are copied as they are. "São Müller" is handled as "São M", "ü"
  // and "ller". npos is the largest size_t, so min picks the nearer letter and gives npos only
  // when neither is left.
  std::string saida;
  std::size_t inicio = 0;
  while (true) {
    std::size_t u = std::string::npos;
    for (const char* trema : {"\xC3\x9C", "\xC3\xBC"}) u = std::min(u, Texto.find(trema, inicio));
    saida += RemoveAcentos(Texto.substr(inicio, u == std::string::npos ? std::string::npos : u - inicio));
    if (u == std::string::npos) return saida;
    saida += Texto.substr(u, 2);
    inicio = u + 2;
  }
}

// The company's export settings. In TipoEmissor, 2 writes the text file and 1 only registers the
// notes for the conference print; Ambiente 2 is homologation.
struct TParametrosNFe {
  std::string Pasta;
  int Ambiente = 0;
  std::string Ip;
  std::string Porta;
  int TipoEmissor = 0;
  int ImprimeConferencia = 0;
};

TParametrosNFe LeParametros() {
  auto q = Consulta(
      "SELECT /*PRG #8110*/ P.PASTA_DESTINO_NFE, P.IDENTIFICACAO_AMBIENTE_NFE, TRIM(P.IP_NFE) IP_NFE, "
      "TRIM(TO_CHAR(P.PORTA_NFE)) PORTA_NFE, P.TIPO_EMISSOR, P.IMPRIME_DANFE_CONFERENCIA "
      "FROM NORVA_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA",
      {{"CODIGO_EMPRESA", EmpresaAtual()}});
  TParametrosNFe p;
  // A company without a settings row gets the defaults: TipoEmissor 0, which writes no file.
  if (q->IsEmpty()) return p;
  p.Pasta = Texto(*q, "PASTA_DESTINO_NFE");
  p.Ambiente = static_cast<int>(Inteiro(*q, "IDENTIFICACAO_AMBIENTE_NFE"));
  p.Ip = Texto(*q, "IP_NFE");
  p.Porta = Texto(*q, "PORTA_NFE");
  p.TipoEmissor = static_cast<int>(Inteiro(*q, "TIPO_EMISSOR"));
  p.ImprimeConferencia = static_cast<int>(Inteiro(*q, "IMPRIME_DANFE_CONFERENCIA"));
  return p;
}

// SetStyle replaces the whole style set, so switching bold off leaves the label with no style at
// all.
void Negrito(TLabel* Rotulo, bool Ligado) { Rotulo->Font()->SetStyle(Ligado ? TFontStyles{fsBold} : TFontStyles{}); }

// Query numbers arrive as doubles; rounding first turns 5002.0 into "5002", where std::to_string
// on the double would give "5002.000000". Step 7 compares these strings with std::to_string of the
// integer keys, so the two forms must agree.
std::string Inteiro64(double Valor) { return std::to_string(static_cast<long long>(std::llround(Valor))); }

}  // namespace

// Drops the characters and puts nothing in their place: "A/B:C" becomes "ABC". Accented letters
// survive, as no byte of a UTF-8 multibyte character equals one of these ASCII signs.
std::string LimpaNomeArquivoNFe(const std::string& Texto) {
  std::string limpo;
  for (char c : Texto)
    if (std::string_view("\\/:*?\"<>|").find(c) == std::string_view::npos) limpo += c;
  return limpo;
}

// Four queries are declared without SQL because theirs depends on the note kind and is set in
// gerarNFe; the other three have the same text for every kind.
TF_NFe::TF_NFe(TComponent* AOwner) : TForm(AOwner) {
  SetName("F_NFe");
  SetCaption(" Nota Fiscal Eletrônica");
  SetPosition(poScreenCenter);
  SetWidth(360);
  SetHeight(140);
  Declara(Q_NF, {});
  Declara(Q_NFItem, {});
  Declara(Q_NF_Referenciadas, {});
  Declara(Q_Titulo, {});
  Declara(Q_infCpl, {.Sql = std::string(ObservacoesNFe())});
  Declara(Q_TotalNFP, {.Sql = std::string(TotalNotasProdutorNFe())});
  Declara(Q_NPR, {.Sql = std::string(PagamentosAcertoNFe())});
  lblBuscandoNFs =
      Add<TLabel>(this, "lblBuscandoNFs",
                  {.Bounds = {16, 12, 320, 16}, .Caption = "Buscando dados das Notas Fiscais", .Visible = false});
  lblMontandoNFe =
      Add<TLabel>(this, "lblMontandoNFe",
                  {.Bounds = {16, 34, 320, 16}, .Caption = "Montando estrutura do arquivo NFe", .Visible = false});
  lblGravandoNFe = Add<TLabel>(this, "lblGravandoNFe",
                               {.Bounds = {16, 56, 320, 16}, .Caption = "Gravando arquivo NFe", .Visible = false});
  GaugeProgressao = Add<TProgressBar>(this, "GaugeProgressao", {.Bounds = {16, 86, 328, 20}});
  DeclaraRelatorio();
}

// Runs the export from start to end. The order matters: list 1 is filled before the header query
// opens, every note's text is finished before the query moves on, and list 2 is cleared only after
// the print. nfini is a by-value copy, so counting it up does not reach the caller.
void TF_NFe::gerarNFe(const TNronf& nronf, int count, const std::string& tpnf, double nfini, int funcaoEmissor) {
  // An unknown kind stops the run before anything is queried or changed; everything below uses
  // tipo without checking again.
  const TTipoNotaNFe* tipo = TipoNotaNFe(tpnf);
  if (!tipo) throw Exception("Tipo de nota fiscal desconhecido: " + tpnf);
  // 200 is the size of TNronf and TMnota, whose checked access throws beyond it.
  count = std::min(count, 200);

  // 1.
  GaugeProgressao->SetMax(count);
  GaugeProgressao->SetPosition(0);
  lblBuscandoNFs->SetCaption(count <= 1 ? "Buscando dados da Nota Fiscal" : "Buscando dados das Notas Fiscais");
  for (TLabel* l : {lblBuscandoNFs, lblMontandoNFe, lblGravandoNFe}) l->SetVisible(false);

  // 2.
  const TParametrosNFe parametros = LeParametros();

  // 3. The notes found, in the order asked.
  TMnota encontradas;
  int totalEncontradas = 0;
  // The lists outlive a single run, so keys from an earlier one are dropped first.
  LimpaClausulaIn(1);
  for (int i = 1; i <= count; ++i) {
    InsereClausulaIn(1, Variant(static_cast<double>(nronf[i])));
    auto q = Consulta(std::string(tipo->NotaEncontrada), {{"SEQUENCIAL_NOTA", Variant(static_cast<double>(nronf[i]))}});
    // A key with no note is left out of encontradas, so step 7 does not report it, yet it is
    // already in list 1.
    if (q->IsEmpty()) continue;
    ++totalEncontradas;
    encontradas.At(totalEncontradas, 1) = std::to_string(nronf[i]);
    encontradas.At(totalEncontradas, 2) = Texto(*q, "NOTA");
    encontradas.At(totalEncontradas, 3) = Texto(*q, "SERIE");
    encontradas.At(totalEncontradas, 4) = Texto(*q, "DESTINATARIO");
  }

  // 4.
  Q_NF.Close();
  Q_NF.SQL.SetText(tipo->Cabecalho);
  Q_NFItem.Close();
  Q_NFItem.SQL.SetText(tipo->Itens);
  Q_NF_Referenciadas.Close();
  Q_NF_Referenciadas.SQL.SetText(tipo->Referenciadas);
  Q_Titulo.Close();
  Q_Titulo.SQL.SetText(tipo->Titulos);

  // 5.
  Negrito(lblBuscandoNFs, true);
  lblBuscandoNFs->SetVisible(true);
  // Lets the label paint before the query blocks the thread.
  Application->ProcessMessages();
  Fase(" - Erro ao selecionar os dados da(s) nota(s): ", [&] { Q_NF.Open(); });
  Q_NF.First();

  // 6.
  std::vector<std::string> processadas;
  if (!Q_NF.IsEmpty()) {
    if (funcaoEmissor == 1) {
      SetVisible(true);
      Negrito(lblBuscandoNFs, false);
      Negrito(lblMontandoNFe, true);
      lblMontandoNFe->SetVisible(true);
      Application->ProcessMessages();
    }
    std::string corpo;
    std::string romaneio;  // kind F: the last processed note's load
    // Start values that the first note replaces: numbers 120 and 118 leave menor 118 and maior 120
    // for the file name.
    double menor = 999999999, maior = 0;
    LimpaClausulaIn(2);
    // This emitter type needs only the ids in list 2; no text is built and processadas stays
    // empty.
    if (parametros.TipoEmissor == 1) {
      for (Q_NF.First(); !Q_NF.Eof(); Q_NF.Next()) InsereClausulaIn(2, Variant(Num(Q_NF, "ID_NOTA_FISCAL")));
    } else {
      for (Q_NF.First(); !Q_NF.Eof(); Q_NF.Next()) {
        // List 2 takes ID_NOTA_FISCAL, while the detail queries and processadas go by
        // SEQUENCIAL_NOTA; the two keys are not interchangeable.
        InsereClausulaIn(2, Variant(Num(Q_NF, "ID_NOTA_FISCAL")));
        GaugeProgressao->StepIt();
        const double sequencial = Num(Q_NF, "SEQUENCIAL_NOTA");
        processadas.push_back(Inteiro64(sequencial));
        if (tpnf == "F") romaneio = "(Romaneio_" + Texto(Q_NF, "SEQUENCIAL_ROMANEIO") + ")";

        // The observation text: each observation followed by a blank.
        std::string observacao;
        if (tipo->Observacoes)
          Fase(" - Erro ao selecionar as informações adicionais da nota: ", [&] {
            Q_infCpl.Close();
            Q_infCpl.ParamByName("SEQUENCIAL_NOTA").SetAsFloat(sequencial);
            Q_infCpl.ParamByName("CODIGO_EMPRESA").SetAsFloat(Num(Q_NF, "CODIGO_EMPRESA"));
            Q_infCpl.ParamByName("TPNF").SetAsString(tpnf);
            Q_infCpl.Open();
            for (Q_infCpl.First(); !Q_infCpl.Eof(); Q_infCpl.Next()) observacao += Texto(Q_infCpl, "OBSERVACAO") + " ";
            // Leaves only this lambda, not gerarNFe: kinds without producer notes skip the two
            // queries below and keep the observations gathered so far.
            if (!tipo->NotasProdutor) return;
            Q_TotalNFP.Close();
            Q_TotalNFP.ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(Num(Q_NF, "ID_ORDEM_COMPRA_GADO"));
            Q_TotalNFP.Open();
            if (!Q_TotalNFP.IsEmpty()) observacao += Texto(Q_TotalNFP, "NFP_VALOR_TOTAL");
            Q_NPR.Close();
            Q_NPR.ParamByName("ID_ACERTO").SetAsFloat(Num(Q_NF, "ID_ACERTO"));
            Q_NPR.Open();
            if (!Q_NPR.IsEmpty()) observacao += " Desdobramento da(s) NPR(s).:";
            for (Q_NPR.First(); !Q_NPR.Eof(); Q_NPR.Next()) observacao += Texto(Q_NPR, "NPR");
          });
        observacao = observacao.substr(0, std::min<std::size_t>(observacao.size(), kMaxObservacao));

        // The NF-e number: kind F's forced numbering in homologation, else the note's.
        double numero = Num(Q_NF, "nNF");
        // With nfini 500 the notes get 500, 501, 502 in query order, whatever their own nNF says.
        // Outside homologation, or with nfini -1, the stored number stands.
        if (tpnf == "F" && nfini > -1 && parametros.Ambiente == 2) numero = nfini++;

        // Other emitter types stop here for each note: it counts as processed and is in list 2,
        // but has no text or copy.
        if (parametros.TipoEmissor != 2) continue;
        menor = std::min(menor, numero);
        maior = std::max(maior, numero);
        Fase(" - Erro ao selecionar os dados do(s) item(ns) da nota: ", [&] {
          Q_NFItem.Close();
          Q_NFItem.ParamByName("SEQUENCIAL_NOTA").SetAsFloat(sequencial);
          Q_NFItem.Open();
        });
        // Nota and Itens read the open queries, so this object is good only while Q_NF stays on
        // the current row and Q_NFItem stays open. The text has to be written before the loop
        // moves on.
        TNotaNFe nota{.Tipo = tpnf,
                      .Nota = Colunas(Q_NF),
                      .Numero = std::llround(numero),
                      .Observacao = observacao,
                      .Itens = Linhas(Q_NFItem),
                      .Referencias = {},
                      .Titulos = {}};
        if (!tipo->Titulos.empty()) {
          Fase(" - Erro ao selecionar as informações do(s) título(s): ", [&] {
            Q_Titulo.Close();
            Q_Titulo.ParamByName("SEQUENCIAL_NOTA").SetAsFloat(sequencial);
            // Takes the number decided above, not nNF, so forced numbering reaches the titles as
            // well.
            Q_Titulo.ParamByName("NFAT").SetAsFloat(numero);
            Q_Titulo.Open();
          });
          nota.Titulos = Linhas(Q_Titulo);
        }
        if (!tipo->Referenciadas.empty()) {
          Fase(" - Erro ao selecionar os dados da(s) nota(s) referenciada(s): ", [&] {
            Q_NF_Referenciadas.Close();
            Q_NF_Referenciadas.ParamByName("SEQUENCIAL_NOTA").SetAsFloat(sequencial);
            Q_NF_Referenciadas.Open();
          });
          nota.Referencias = Linhas(Q_NF_Referenciadas);
          // Walks the reference rows once for the observation; Linhas restarts from the first row,
          // so EscreveNotaNFe can walk them again.
          nota.Observacao = ObservacaoComReferencias(tpnf, nota.Observacao, nota.Referencias);
        }
        const std::string texto = SemAcentos(EscreveNotaNFe(nota));
        Fase(" - Erro ao registro de log: ", [&] {
          // Table and column names cannot be bind variables, so the kind's own names are joined
          // into the SQL, while the key and the text are bound. The block inserts on a note's
          // first export and updates afterwards, so a repeated run replaces the copy.
          // CabecalhoArquivoNFe(1) makes each copy a complete file of one note.
          const std::string tabela(tipo->TabelaCopia), chave(tipo->ColunaCopia);
          Executa(
              "DECLARE\n"
              "  CURSOR C_COPIA IS SELECT /*PRG #8110*/ 1 FROM " +
                  tabela + " WHERE " + chave +
                  " = :SEQUENCIAL_NOTA;\n"
                  "  V_EXISTE NUMBER;\n"
                  "BEGIN\n"
                  "  OPEN C_COPIA;\n"
                  "  FETCH C_COPIA INTO V_EXISTE;\n"
                  "  IF C_COPIA%NOTFOUND THEN\n"
                  "    INSERT INTO " +
                  tabela + " (" + chave +
                  ", NFE, DATA_CRIACAO, USUARIO_CRIACAO)\n"
                  "    VALUES (:SEQUENCIAL_NOTA, :NOTA, SYSDATE, USER);\n"
                  "  ELSE\n"
                  "    UPDATE " +
                  tabela +
                  " SET NFE = :NOTA, DATA_CRIACAO = SYSDATE, USUARIO_CRIACAO = USER\n"
                  "     WHERE " +
                  chave +
                  " = :SEQUENCIAL_NOTA;\n"
                  "  END IF;\n"
                  "  CLOSE C_COPIA;\n"
                  "END;",
              {{"SEQUENCIAL_NOTA", Variant(sequencial)}, {"NOTA", Variant(CabecalhoArquivoNFe(1) + texto)}});
        });
        corpo += texto;
      }
    }
    Negrito(lblMontandoNFe, false);
    Negrito(lblGravandoNFe, true);
    lblGravandoNFe->SetVisible(true);
    Application->ProcessMessages();

    if (parametros.TipoEmissor == 2) {
      // Gives, for example, "NFe_118-120_USR_25032024140530.txt", with "(Romaneio_77)" before the
      // extension for kind F; "nn" stands for minutes. At least one note has been through the loop
      // here, so menor and maior are real numbers.
      const std::string nome =
          "NFe_" + Inteiro64(menor) + "-" + Inteiro64(maior) + "_" + LimpaNomeArquivoNFe(UsuarioBanco()) + "_" +
          FormatDateTime("ddmmyyyyhhnnss", DataHoraServidor()) + LimpaNomeArquivoNFe(romaneio) + ".txt";
      // The folder as configured; a separator only where it lacks one.
      const std::string pasta = parametros.Pasta;
      // "/nfe" gets a separator and "/nfe/" does not; an empty folder leaves the bare name, a path
      // relative to the working directory.
      const std::string caminho = pasta + (pasta.empty() || pasta.back() == '/' ? "" : "/") + nome;
      // The header states the number of notes, known only after the loop, which is why the blocks
      // are gathered in corpo first. Ü and ü exist in Windows-1252, so they survive the conversion
      // as one byte each.
      const std::string conteudo = os::Utf8ToCodePage(CabecalhoArquivoNFe(static_cast<int>(processadas.size())) + corpo,
                                                      os::TCodePage::Windows1252);
      os::TReplacingFile arquivo(caminho);  // a folder that cannot take it raises the system's error
      try {
        arquivo.Write(conteudo);
        arquivo.Commit();
      } catch (const std::exception& e) {
        throw Exception(" - Erro ao salvar o arquivo: " + nome + "\r" + "Verifique se o caminho " + pasta +
                        " está acessível." + "\r" + e.what());
      }
      MessageDlg("Arquivo " + nome + " gerado com sucesso!" + "\r" + "Salvo em: " + pasta, mtInformation, {mbOK});
    }
    Negrito(lblGravandoNFe, false);
  }

  // 7. The found notes that produced no text.
  if (parametros.TipoEmissor == 2) {
    const std::set<std::string> feitas(processadas.begin(), processadas.end());
    TMnota naoGeradas;
    int linhas = 0;
    for (int i = 1; i <= totalEncontradas; ++i) {
      if (feitas.count(encontradas.At(i, 1))) continue;
      ++linhas;
      naoGeradas.At(linhas, 1) = encontradas.At(i, 1);
      naoGeradas.At(linhas, 2) = "Nota: " + encontradas.At(i, 2);
      naoGeradas.At(linhas, 3) = "Série: " + encontradas.At(i, 3);
      naoGeradas.At(linhas, 4) = "Destinatário: " + encontradas.At(i, 4);
    }
    if (linhas > 0) {
      // The grid is filled before ShowModal, which blocks until the user closes the dialog; the
      // ComponentPtr then frees it at the end of the block.
      ComponentPtr<TF_NFe_Msg> mensagem = MakeComponent<TF_NFe_Msg>(nullptr);
      mensagem->preencher_grid(naoGeradas, static_cast<short>(linhas));
      mensagem->ShowModal();
    }
  }

  // 8.
  if (F_NFe) F_NFe->Close();
  // 9, 10.
  ConferenciaETransmissao(parametros.Ip, parametros.Porta, parametros.TipoEmissor, parametros.ImprimeConferencia,
                          funcaoEmissor);
  // 11.
  LimpaClausulaIn(2);
}
