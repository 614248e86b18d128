// The freight letter (carta frete) of a subcontracted CT-e: three copies on a page, every
// counted print recorded, the reprint of a letter printed before asked (a user without the
// second-copy right, or a draft, gets it marked "Sem Valor" and uncounted), and the
// goods-receipt notes the database makes from the printed letters.
#include "edoc/U_eDoc.h"

#include "core/clausula_in.h"
#include "core/config_routines.h"
#include "core/lookup_routines.h"
#include "core/rotinas_tela.h"
#include "core/session_routines.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/ui/check_message_box.h"
#include "platform/ui/message_box.h"

namespace {

// One row per letter of a CT-e under key 1 and under key :CHAVE (6 never printed, 5 printed
// before) whose subcontractor is not the own fleet.
constexpr const char* kSqlCartaFrete =
    "SELECT /*PRG #8209*/ CF.ID_CTE_CARTA_FRETE SEQUENCIAL_CARTA_FRETE, COALESCE(CF.TOTAL_SUBCONTRATACAO, 0)\n"
    "         TOTAL_SUBCONTRATACAO,\n"
    "       C.ID_CTE, C.SERIE, C.NUMERO_CTE NUMERO_DOCUMENTO, C.CHAVE_ACESSO, TO_CHAR(C.DATA_EMISSAO, 'DD/MM/YYYY')\n"
    "         DATA_EMISSAO,\n"
    "       LPAD(CAST(CAST(COALESCE(C.SERIE, '') || C.NUMERO_CTE AS NUMERIC) AS VARCHAR), 13, '0') "
    "NUMERO_CARTA_FRETE,\n"
    "       VP.ID_CTE_VIAGEM, VP.REGISTRO_CIOT,\n"
    "       COALESCE(VP.CARTA_FRETE_SEGURO_VALOR, 0) VALOR_SEGURO, COALESCE(VP.CARTA_FRETE_PEDAGIO_VALOR, 0) "
    "VALOR_PEDAGIO,\n"
    "       COALESCE(VP.VALOR_INSS_SUBCONTRATADO, 0) VALOR_INSS, COALESCE(VP.VALOR_SEST_SENAT_SUBCONTRATADO, 0)\n"
    "         VALOR_SISTSENAT, COALESCE(VP.VALOR_IRRF_SUBCONTRATADO, 0) VALOR_IRRF,\n"
    "       (SELECT FU.NOME FROM NORVA_RH.FUNCIONARIO FU WHERE FU.USERNAME = :USUARIO LIMIT 1) FUNCINARIO,\n"
    "       C.EMITENTE_RAZAO_SOCIAL, C.EMITENTE_NOME_FANTASIA, C.EMITENTE_CNPJ, C.EMITENTE_INSCRICAO_ESTADUAL,\n"
    "       C.EMITENTE_LOGRADOURO, C.EMITENTE_NUMERO, C.EMITENTE_CEP, C.EMITENTE_CIDADE, C.EMITENTE_UF,\n"
    "       C.EMITENTE_LOGRADOURO || ' - ' || COALESCE(C.EMITENTE_NUMERO, '') EMITENTE_LOGRADOURO_COMPLETO,\n"
    "       C.EMITENTE_CEP || ' - ' || COALESCE(C.EMITENTE_CIDADE, '') || ' - ' || COALESCE(C.EMITENTE_NUMERO, '')\n"
    "         EMITENTE_CEP_COMPLETO,\n"
    "       C.TOMADOR_PAPEL,\n"
    "       CASE C.TOMADOR_PAPEL WHEN 0 THEN C.REMETENTE_RAZAO_SOCIAL WHEN 1 THEN C.EXPEDIDOR_RAZAO_SOCIAL\n"
    "         WHEN 2 THEN C.RECEBEDOR_RAZAO_SOCIAL WHEN 3 THEN C.DESTINATARIO_RAZAO_SOCIAL ELSE C.TOMADOR_RAZAO_SOCIAL "
    "END\n"
    "         TOMADOR_RAZAO_SOCIAL,\n"
    "       CASE C.TOMADOR_PAPEL WHEN 0 THEN C.REMETENTE_CNPJ WHEN 1 THEN C.EXPEDIDOR_CNPJ WHEN 2 THEN "
    "C.RECEBEDOR_CNPJ\n"
    "         WHEN 3 THEN C.DESTINATARIO_CNPJ ELSE C.TOMADOR_CNPJ END TOMADOR_CNPJ,\n"
    "       M.NOME MOTORISTA_NOME, M.CPF MOTORISTA_CPF,\n"
    "       C.SUBCONTRATADO_ID_ENTIDADE, COALESCE(C.SUBCONTRATADO_ADIANTAMENTO, 0) SUBCONTRATADO_ADIANTAMENTO,\n"
    "       S.NOME SUBCONTRATADO_NOME, S.CPF_CNPJ SUBCONTRATADO_CPF_CNPJ, S.RG_INSCRICAO SUBCONTRATADO_RG_INSCRICAO,\n"
    "       S.CIDADE SUBCONTRATADO_CIDADE, S.UF SUBCONTRATADO_UF,\n"
    "       C.EXPEDIDOR_RAZAO_SOCIAL || ' - ' || COALESCE(C.EXPEDIDOR_ENDERECO, '') EXPEDIDOR,\n"
    "       C.RECEBEDOR_RAZAO_SOCIAL || ' - ' || COALESCE(C.RECEBEDOR_ENDERECO, '') RECEBEDOR,\n"
    "       C.PRODUTO_PREDOMINANTE, C.VALOR_TOTAL_CARGA, C.VALOR_PRESTACAO_SERVICO_TOTAL,\n"
    "       (SELECT STRING_AGG(TO_CHAR(G.QUANTIDADE, 'FM999999990.0000') || ' ' || COALESCE(G.TIPO_MEDIDA, ''), ', '\n"
    "                          ORDER BY G.ID_CTE_CARGA) FROM NORVA_FIS.CTE_CARGA G WHERE G.ID_CTE = C.ID_CTE) "
    "QUANTIDADE,\n"
    "       (SELECT STRING_AGG(COALESCE(CAST(D.NUMERO AS VARCHAR), SUBSTR(D.NFE_CHAVE_ACESSO, 26, 9)), ','\n"
    "                          ORDER BY D.ID_CTE_DOCUMENTO) FROM NORVA_FIS.CTE_DOCUMENTO D WHERE D.ID_CTE = C.ID_CTE)\n"
    "         NOTA_FISCAL,\n"
    "       COALESCE(CF.VALOR_SUBCONTRATACAO, 0) VALOR_COMBINADO, CF.QUANTIDADE_ENTREGUE, CF.PERCENTUAL_TOLERANCIA,\n"
    "       CF.TIPO_TOLERANCIA, COALESCE(CF.OUTROS_DESCONTOS, 0) OUTROS_DESCONTOS,\n"
    "       (SELECT V.PLACA_VEICULO FROM NORVA_FIS.CTE_VEICULO V WHERE V.ID_CTE = C.ID_CTE\n"
    "         ORDER BY V.ID_CTE_VEICULO LIMIT 1) NUMERO_PLACA1,\n"
    "       COALESCE(CF.TOTAL_SUBCONTRATACAO, 0) - COALESCE(VP.VALOR_INSS_SUBCONTRATADO, 0)\n"
    "         - COALESCE(VP.VALOR_SEST_SENAT_SUBCONTRATADO, 0) - COALESCE(C.SUBCONTRATADO_ADIANTAMENTO, 0)\n"
    "         - COALESCE(VP.CARTA_FRETE_PEDAGIO_VALOR, 0) - COALESCE(VP.VALOR_IRRF_SUBCONTRATADO, 0)\n"
    "         - COALESCE(VP.CARTA_FRETE_SEGURO_VALOR, 0) SALDO_RECEBER\n"
    "  FROM NORVA_FIS.CTE C\n"
    "  JOIN NORVA_FIS.CTE_CARTA_FRETE CF ON CF.ID_CTE = C.ID_CTE\n"
    "  LEFT JOIN NORVA_FIS.CTE_VIAGEM_PEDIDO VP ON VP.ID_CTE_VIAGEM_PEDIDO =\n"
    "         (SELECT MIN(X.ID_CTE_VIAGEM_PEDIDO) FROM NORVA_FIS.CTE_VIAGEM_PEDIDO X WHERE X.ID_CTE = C.ID_CTE)\n"
    "  LEFT JOIN NORVA_FIS.CTE_MOTORISTA M ON M.ID_CTE_MOTORISTA =\n"
    "         (SELECT MIN(X.ID_CTE_MOTORISTA) FROM NORVA_FIS.CTE_MOTORISTA X WHERE X.ID_CTE = C.ID_CTE)\n"
    "  LEFT JOIN NORVA_VEN.ENTIDADE S ON S.ID_ENTIDADE = C.SUBCONTRATADO_ID_ENTIDADE\n"
    " WHERE C.ID_CTE IN (SELECT I.NUMERO FROM NORVA.CLAUSULA_IN I WHERE I.CHAVE = 1)\n"
    "   AND C.ID_CTE IN (SELECT I.NUMERO FROM NORVA.CLAUSULA_IN I WHERE I.CHAVE = :CHAVE)\n"
    "   AND COALESCE(S.CPF_CNPJ, '-') NOT IN (SELECT NORVA.SO_NUMERO(E.CGC) FROM NORVA_FIS.EMPRESA E WHERE E.CGC IS "
    "NOT NULL)\n"
    " ORDER BY C.NUMERO_CTE, CF.ID_CTE_CARTA_FRETE";

// The letter's fields, each copy the same: caption, field, left, top within the copy, width.
struct TCampoCarta {
  const char* Rotulo;
  // The name must be a column alias of kSqlCartaFrete: it serves both as the element's name and as
  // its DataField, so an alias renamed in the SQL has to be renamed here too.
  const char* Campo;
  // Top counts from the top of one copy; declararCartaFrete adds the copy's own offset of 0, 92 or
  // 184. The rightmost fields end at 197 (150 + 47, 162 + 35), which is also the length of the
  // separator line.
  double Left, Top, Width;
};

constexpr TCampoCarta kCamposCarta[] = {{"Nº Carta Frete", "NUMERO_CARTA_FRETE", 150, 0, 47},
                                        {"CT-e", "NUMERO_DOCUMENTO", 150, 10, 22},
                                        {"Emissão", "DATA_EMISSAO", 174, 10, 23},
                                        {"Contratado", "SUBCONTRATADO_NOME", 0, 30, 100},
                                        {"CPF/CNPJ", "SUBCONTRATADO_CPF_CNPJ", 102, 30, 45},
                                        {"Motorista", "MOTORISTA_NOME", 0, 40, 100},
                                        {"CPF", "MOTORISTA_CPF", 102, 40, 45},
                                        {"Placa", "NUMERO_PLACA1", 149, 40, 48},
                                        {"Tomador", "TOMADOR_RAZAO_SOCIAL", 0, 50, 100},
                                        {"Notas Fiscais", "NOTA_FISCAL", 102, 50, 95},
                                        {"Produto", "PRODUTO_PREDOMINANTE", 0, 60, 60},
                                        {"Quantidade", "QUANTIDADE", 62, 60, 50},
                                        {"Valor Combinado", "VALOR_COMBINADO", 114, 60, 40},
                                        {"Total", "TOTAL_SUBCONTRATACAO", 156, 60, 41},
                                        {"Adiantamento", "SUBCONTRATADO_ADIANTAMENTO", 0, 70, 32},
                                        {"Pedágio", "VALOR_PEDAGIO", 34, 70, 30},
                                        {"Seguro", "VALOR_SEGURO", 66, 70, 30},
                                        {"INSS", "VALOR_INSS", 98, 70, 30},
                                        {"SEST/SENAT", "VALOR_SISTSENAT", 130, 70, 30},
                                        {"IRRF", "VALOR_IRRF", 162, 70, 35},
                                        {"Saldo a Receber", "SALDO_RECEBER", 150, 80, 47},
                                        {"Emitido por", "FUNCINARIO", 0, 80, 100}};

// The lowest field row, Top 80, ends at 80 + 5.5 + 4.5 = 90, exactly where the separator is drawn
// (92 - 2). A row added below it needs a larger value here, and that lengthens the band threefold.
constexpr double kAlturaVia = 92;

// Replaces the whole text of the memo, so nothing of the previous letter's text survives; an empty
// list would leave it blank.
void Linhas(TppMemo* memo, std::initializer_list<const char*> linhas) {
  memo->Lines.Clear();
  for (const char* l : linhas) memo->Lines.Add(l);
}

}  // namespace

// Builds the queries, the update statements and the report layout on first use. The methods that
// touch these objects call it at their start, so it does not matter which of them runs first.
void TF_eDoc::declararCartaFrete() {
  // A query that already has its SQL marks the whole set as declared. Without this return a second
  // call would add another set of elements to the detail band, on top of the first.
  if (!Q_CartaFrete.SQL.Text().empty()) return;
  // Both queries share one SELECT and differ in the :CHAVE that abrirCartasFrete binds, so a
  // letter falls into one or the other by the key its CT-e was stored under.
  Declara(Q_CartaFrete, {.Sql = kSqlCartaFrete, .AfterOpen = Bind(this, &TF_eDoc::Q_CartaFreteAfterOpen)});
  Declara(Q_CartaFreteImpressa, {.Sql = kSqlCartaFrete, .AfterOpen = Bind(this, &TF_eDoc::Q_CartaFreteAfterOpen)});
  updImpressaoCartaFrete.InsertSQL.SetText(
      "INSERT INTO NORVA_FIS.CTE_CARTA_FRETE_EMISSAO (ID_CTE_CARTA_FRETE_EMISSAO, ID_CTE_CARTA_FRETE, USUARIO, DATA)\n"
      "VALUES (:ID_CTE_CARTA_FRETE_EMISSAO, :ID_CTE_CARTA_FRETE, :USUARIO, :DATA)");
  // The OLD_ parameters carry the key values as they were before an edit, so the statement still
  // finds its row if a key field was changed in the dataset.
  updImpressaoCartaFrete.ModifySQL.SetText(
      "UPDATE NORVA_FIS.CTE_CARTA_FRETE_EMISSAO SET USUARIO = :USUARIO, DATA = :DATA\n"
      " WHERE ID_CTE_CARTA_FRETE_EMISSAO = :OLD_ID_CTE_CARTA_FRETE_EMISSAO AND ID_CTE_CARTA_FRETE = "
      ":OLD_ID_CTE_CARTA_FRETE");
  updImpressaoCartaFrete.DeleteSQL.SetText(
      "DELETE FROM NORVA_FIS.CTE_CARTA_FRETE_EMISSAO WHERE ID_CTE_CARTA_FRETE_EMISSAO = "
      ":OLD_ID_CTE_CARTA_FRETE_EMISSAO");
  // With CachedUpdates a posted row stays in memory until ApplyUpdates sends it through
  // updImpressaoCartaFrete. The two events below complete the cycle: one stamps the new row, the
  // other writes it out as soon as it is posted.
  Declara(qryImpressaocartaFrete,
          {.Sql = "SELECT /*PRG #8209*/ ID_CTE_CARTA_FRETE_EMISSAO, ID_CTE_CARTA_FRETE, USUARIO, DATA\n"
                  "  FROM NORVA_FIS.CTE_CARTA_FRETE_EMISSAO WHERE ID_CTE_CARTA_FRETE = :SEQUENCIAL_CARTA_FRETE",
           .CachedUpdates = true,
           .Update = &updImpressaoCartaFrete,
           .AfterInsert =
               [](TDataSet& d) {
                 // This runs during Append, before the caller gets to set its own fields, so
                 // registrarEmissaoCartaFrete has just the two ids left to fill in.
                 d.FieldByName("USUARIO").SetAsString(Trim(UsuarioBanco()));
                 d.FieldByName("DATA").SetValue(Variant(DataHoraServidor()));
               },
           .AfterPost =
               [this](TDataSet&) {
                 TDatabase& base = qryImpressaocartaFrete.Database();
                 // The cache is emptied by CommitUpdates after the transaction has succeeded. If
                 // ApplyUpdates throws, that step is skipped, the row stays pending, and the
                 // exception reaches whoever called Post.
                 NaTransacao(base, [&] { qryImpressaocartaFrete.ApplyUpdates(); });
                 qryImpressaocartaFrete.CommitUpdates();
               }});

  ppCartaFrete.Name = "ppCartaFrete";
  ppCartaFrete.PrinterSetup.DocumentName = "Carta Frete";
  TppBand& detalhe = ppCartaFrete.DetailBand();
  // The texts follow each letter's own CIOT (run once per output they would give every letter
  // of a batch the first letter's registration).
  detalhe.BeforePrint = [this] { ppCartaFreteBeforePrint(); };
  // One detail band holds the three copies, 3 * 92 = 276 high, so one row of the query fills all
  // of them.
  detalhe.Height = 3 * kAlturaVia;
  for (int via = 0; via < 3; ++via) {
    const double y = via * kAlturaVia;
    // The logos are numbered from nothing ("", "1", "2"), while memos and marks count from 1. The
    // middle copy therefore owns ppLogoEmpresa1, ppMemo2 and pplblSemValor2.
    const std::string n = via == 0 ? "" : std::to_string(via);
    TViaCartaFrete& v = viasCartaFrete_[via];
    v.logo = detalhe.Add<TppImage>("ppLogoEmpresa" + n, 0, y, 28, 16);
    v.logo->Stretch = true;
    v.cabecalho.clear();
    // Adds one line of the issuer's header. With a caption, the label goes at 30 and the value at
    // 52 in size 7; without one, the value starts at 30, bold and in size 9. What it creates is
    // also stored in cabecalho, the list exibirCabecalhoCartaFrete uses to hide or show the
    // header.
    auto texto = [&](const char* campo, double top, double largura, const char* rotulo) {
      if (rotulo) {
        TppLabel* l = detalhe.Add<TppLabel>("", 30, y + top, 22, 5);
        l->Caption = rotulo;
        l->Font.Size = 7;
        v.cabecalho.push_back(l);
      }
      TppDBText* t = detalhe.Add<TppDBText>(campo, rotulo ? 52 : 30, y + top, largura, 5);
      t->DataField = campo;
      t->Font.Size = rotulo ? 7 : 9;
      t->Font.Bold = !rotulo;
      v.cabecalho.push_back(t);
    };
    texto("EMITENTE_RAZAO_SOCIAL", 0, 90, nullptr);
    texto("EMITENTE_CNPJ", 5, 60, "CNPJ");
    texto("EMITENTE_INSCRICAO_ESTADUAL", 9, 60, "Inscr. Estadual");
    texto("EMITENTE_LOGRADOURO_COMPLETO", 13, 90, "Endereço");
    texto("EMITENTE_CEP_COMPLETO", 17, 90, "CEP");
    // These captions and values are not stored in cabecalho, so they stay visible when the header
    // is hidden. The caption sits 2 below the row's Top and the value 5.5 below it: for CT-e (Top
    // 10) in the second copy that is 92 + 12 = 104 and 107.5.
    for (const TCampoCarta& c : kCamposCarta) {
      TppLabel* l = detalhe.Add<TppLabel>("", c.Left, y + c.Top + 2, c.Width, 3.5);
      l->Caption = c.Rotulo;
      l->Font.Size = 6;
      TppDBText* t = detalhe.Add<TppDBText>(c.Campo, c.Left, y + c.Top + 5.5, c.Width, 4.5);
      t->DataField = c.Campo;
      t->Font.Size = 8;
      t->Font.Bold = true;
    }
    // The memo fills the gap between the last header line, which ends at 17 + 5 = 22, and the
    // captions of the Top 30 row, which start at 32. Its text depends on the letter and is written
    // in ppCartaFreteBeforePrint.
    v.memo = detalhe.Add<TppMemo>("ppMemo" + std::to_string(via == 2 ? 3 : via + 1), 0, y + 22, 145, 10);
    v.memo->Font.Size = 7;
    v.semValor = detalhe.Add<TppLabel>("pplblSemValor" + std::to_string(via + 1), 60, y + 36, 80, 12);
    v.semValor->Caption = "Sem Valor";
    v.semValor->Font.Size = 26;
    v.semValor->Font.Bold = true;
    v.semValor->Visible = false;
    detalhe.Add<TppLine>("", 0, y + kAlturaVia - 2, 197, 1);
  }
  // These labels are added once, outside the loop, so their tops are measured from the band and
  // not from a copy. This one and ppLabel278 belong to the first copy and get their captions for
  // each letter, because the title depends on the CIOT.
  pplblcontrato = detalhe.Add<TppLabel>("pplblcontrato", 100, 0, 48, 6);
  pplblcontrato->Font.Bold = true;
  ppLabel278 = detalhe.Add<TppLabel>("ppLabel278", 100, 6, 48, 5);
  // Tops 92 and 184 place this label and ppLabel218 at the head of the second and third copies.
  // Their captions are fixed, so later code changes nothing but their visibility.
  ppLabel153 = detalhe.Add<TppLabel>("ppLabel153", 100, kAlturaVia, 48, 6);
  ppLabel153->Caption = "ADIANTAMENTO DE FRETE";
  ppLabel153->Font.Bold = true;
  ppLabel218 = detalhe.Add<TppLabel>("ppLabel218", 100, 2 * kAlturaVia, 48, 6);
  ppLabel218->Caption = "MOTORISTA";
  ppLabel218->Font.Bold = true;
}

// Gives the amount columns grouped thousands and two decimals, so 1234.5 shows both a separator
// and a final zero. QUANTIDADE is left out because the SQL already returns it as text. A column
// absent from the dataset is passed over.
void TF_eDoc::Q_CartaFreteAfterOpen(TDataSet& DataSet) {
  for (const char* campo : {"TOTAL_SUBCONTRATACAO", "VALOR_SEGURO", "VALOR_PEDAGIO", "VALOR_INSS", "VALOR_SISTSENAT",
                            "VALOR_IRRF", "SUBCONTRATADO_ADIANTAMENTO", "VALOR_COMBINADO", "OUTROS_DESCONTOS",
                            "SALDO_RECEBER", "VALOR_TOTAL_CARGA", "VALOR_PRESTACAO_SERVICO_TOTAL"})
    if (TField* f = DataSet.FindField(campo)) f->DisplayFormat = "#,0.00";
}

// Reopens both queries for the keys stored just before. The SELECT also demands that the CT-e be
// listed under key 1, which is not filled here: with key 1 empty, both queries come back empty
// whatever keys 5 and 6 hold.
void TF_eDoc::abrirCartasFrete() {
  declararCartaFrete();
  for (auto [q, chave] : {std::pair{&Q_CartaFreteImpressa, 5}, std::pair{&Q_CartaFrete, 6}}) {
    // The queries may still be open from an earlier print; they are closed so that Open runs again
    // with the new key contents.
    q->Close();
    q->ParamByName("CHAVE").SetAsInteger(chave);
    // The user name selects no letters; it just looks up the employee's name printed as "Emitido
    // por".
    q->ParamByName("USUARIO").SetAsString(Trim(UsuarioBanco()));
    q->Open();
  }
}

// Splits the selected CT-e between first prints (key 6) and reprints (key 5), then outputs the two
// groups separately. p_imprimir chooses printer or screen and nothing else, so a first output on
// screen is recorded just like one on paper.
void TF_eDoc::imprimeCartaFrete(bool p_imprimir) {
  // 1.
  LimpaClausulaIn(5);
  // Both keys are emptied before the selection is stored, otherwise CT-e left from the previous
  // call would be printed again.
  LimpaClausulaIn(6);
  // From here on each way out has to turn the buttons back on: the catch block does it for
  // failures and the last line for the normal end.
  habilitarBotoes(false, false);
  try {
    // 2.
    TQuery* selecao = selecionarCTe();
    // EAbort ends the operation after the warning has been shown. It still passes through the
    // catch block below, which restores the buttons before handing it on.
    if (selecao->IsEmpty()) {
      MessageDlg("Nenhum Documento Selecionado para ser Impresso!", mtWarning, {mbOK});
      throw EAbort();
    }
    // 3. A CT-e in a contingency mode goes unauthorised.
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
      // Both conditions must hold to refuse a CT-e: a SITUACAO other than "A" with FORMA_EMISSAO 1
      // is refused, the same SITUACAO with FORMA_EMISSAO 5 goes on.
      if (Texto(*selecao, "SITUACAO") != "A" && Inteiro(*selecao, "FORMA_EMISSAO") == 1) {
        MessageDlg(
            "O CT-e " + Texto(*selecao, "NUMERO_DOCUMENTO") + " Não esta com situação Autorizada! Por favor Verifique.",
            mtWarning, {mbOK});
        // Just this CT-e is left out; the rest of the selection goes on. If all of them are
        // refused, both queries open empty and the method ends without output.
        continue;
      }
      InsereClausulaIn(Inteiro(*selecao, "IMPRESSA") == 1 ? 5 : 6, Variant(Num(*selecao, "ID_CTE")));
    }
    // 4.
    abrirCartasFrete();
    // 5. The print rows are written before the output.
    if (!Q_CartaFrete.IsEmpty()) {
      // Each letter is posted and applied by its own call. If the third one fails, the first two
      // have already been applied and the exception stops the method before the output.
      for (Q_CartaFrete.First(); !Q_CartaFrete.Eof(); Q_CartaFrete.Next())
        registrarEmissaoCartaFrete(Num(Q_CartaFrete, "SEQUENCIAL_CARTA_FRETE"));
      // The loop leaves the dataset at its end, so it is rewound before the report reads it.
      Q_CartaFrete.First();
      saidaCartaFrete(Q_CartaFrete, p_imprimir, false);
    }
    // 6.
    if (!Q_CartaFreteImpressa.IsEmpty()) confirmarReimpressaoCartaFrete(p_imprimir);
  } catch (...) {
    habilitarBotoes(true, false);
    throw;
  }
  habilitarBotoes(true, false);
}

// Adds one print record for the letter. The dataset serves as a channel for inserts: it is opened
// by the first call and then stays open, and the rows loaded for that first letter play no part in
// later calls.
void TF_eDoc::registrarEmissaoCartaFrete(double sequencial_carta_frete) {
  declararCartaFrete();
  // 1.
  if (!qryImpressaocartaFrete.Active()) {
    qryImpressaocartaFrete.ParamByName("SEQUENCIAL_CARTA_FRETE").SetAsFloat(sequencial_carta_frete);
    qryImpressaocartaFrete.Open();
  }
  // 2., 3. (the user and the moment on insertion), 4. (applied after the post)
  qryImpressaocartaFrete.Append();
  // The id is taken from the sequence after Append, while the row is in insert state; the user and
  // the time are already in it by then.
  qryImpressaocartaFrete.FieldByName("ID_CTE_CARTA_FRETE_EMISSAO")
      .SetAsFloat(ProximaSequencia("NORVA_FIS.SQ_CTE_CARTA_FRETE_EMISSAO"));
  qryImpressaocartaFrete.FieldByName("ID_CTE_CARTA_FRETE").SetAsFloat(sequencial_carta_frete);
  // Post fires the AfterPost event, which sends the row to the database, so when this method
  // returns normally the record has been applied.
  qryImpressaocartaFrete.Post();
}

// Decides how letters already printed come out again. A user with no row in
// PARAMETROS_USUARIO_2VIA is not asked; a user with one chooses between a draft and a counted
// second copy, or declines.
void TF_eDoc::confirmarReimpressaoCartaFrete(bool p_imprimir) {
  // 1.
  auto direito =
      Consulta("SELECT /*PRG #8209*/ 1 FROM NORVA_FIS.PARAMETROS_USUARIO_2VIA WHERE USUARIO = TRIM(:USUARIO)",
               {{"USUARIO", Variant(UsuarioBanco())}});
  // 2.
  if (direito->IsEmpty()) {
    // No print record is written on this path, since the copies carry the mark.
    imprimirReimpressaoCartaFrete(p_imprimir, true);
    return;
  }
  // 3.
  std::string lista;
  // NUMERO_CARTA_FRETE is series and number joined and padded with zeros to 13 digits. Reading it
  // as a number drops the padding: series 1 and CT-e 2345 give 0000000012345, listed as 12345.
  for (Q_CartaFreteImpressa.First(); !Q_CartaFreteImpressa.Eof(); Q_CartaFreteImpressa.Next())
    lista += (lista.empty() ? "" : ", ") + FormatFloat("#0", Num(Q_CartaFreteImpressa, "NUMERO_CARTA_FRETE"));
  Q_CartaFreteImpressa.First();
  // The draft box starts ticked, so answering Yes without touching it gives marked, uncounted
  // copies. The struct also brings the answer back: Checked is read again after the dialog closes.
  TCheckMessageBox caixa{.Text = "Carta Frete  Nº [" + lista + "] já impressa.\rDeseja reimprimir?",
                         .Caption = "Reimpressão de Carta frete",
                         .Height = 150,
                         .CheckCaption = "Modo Rascunho.",
                         .CheckLeft = 8,
                         .CheckTop = 100,
                         .CheckWidth = 300,
                         .Checked = true};
  // Any answer other than Yes ends here, with nothing recorded and nothing printed.
  if (MessageDlgWithCheck(caixa) != mrYes) return;
  if (!caixa.Checked) {
    // As with first prints, the records are written before the output, and the dataset is rewound
    // afterwards.
    for (Q_CartaFreteImpressa.First(); !Q_CartaFreteImpressa.Eof(); Q_CartaFreteImpressa.Next())
      registrarEmissaoCartaFrete(Num(Q_CartaFreteImpressa, "SEQUENCIAL_CARTA_FRETE"));
    Q_CartaFreteImpressa.First();
  }
  imprimirReimpressaoCartaFrete(p_imprimir, caixa.Checked);
}

// Both reprint paths come through here, so a reprint takes its letters from Q_CartaFreteImpressa
// and not from the first-print query.
void TF_eDoc::imprimirReimpressaoCartaFrete(bool p_imprimir, bool semValor) {
  saidaCartaFrete(Q_CartaFreteImpressa, p_imprimir, semValor);
}

// Common output of first prints and reprints. The report object is reused, so visibility changed
// during one output would carry over to the next unless it is set again here.
void TF_eDoc::saidaCartaFrete(TQuery& cartas, bool p_imprimir, bool semValor) {
  declararCartaFrete();
  // Every output starts from the design state: marks as asked, the issuer's header shown.
  for (TViaCartaFrete& v : viasCartaFrete_) v.semValor->Visible = semValor;
  // verificarCabecalhoCartaFrete may have hidden the header and pplblcontrato during the previous
  // output, and when the setting is off it returns without showing them again.
  exibirCabecalhoCartaFrete(true);
  pplblcontrato->Visible = true;
  // ppCartaFreteBeforePrint reads the current letter through this pointer, so it must be set
  // before Print.
  ppCartaFrete.DataPipeline = &cartas;
  ppCartaFrete.DeviceType = p_imprimir ? TppDeviceType::Printer : TppDeviceType::Screen;
  ppCartaFrete.Print();
}

// Runs before each detail band and rewrites the texts that depend on the letter. Both branches set
// the same memos and captions, so a letter without CIOT that follows one with it keeps none of its
// texts.
void TF_eDoc::ppCartaFreteBeforePrint() {
  TDataSet* cartas = ppCartaFrete.DataPipeline;
  // A registration made of blanks counts as none, and so does a report with no dataset attached.
  const bool ciot = cartas && !Trim(Texto(*cartas, "REGISTRO_CIOT")).empty();
  const std::string registro = cartas ? Texto(*cartas, "REGISTRO_CIOT") : std::string();
  TppMemo* memo1 = viasCartaFrete_[0].memo;
  TppMemo* memo2 = viasCartaFrete_[1].memo;
  TppMemo* memo3 = viasCartaFrete_[2].memo;
  for (TppMemo* m : {memo1, memo2, memo3}) m->Lines.Clear();
  if (ciot) {
    // With a CIOT the three copies carry the same warning; without one, each copy gets its own
    // text in the other branch.
    for (TppMemo* m : {memo3, memo1, memo2}) {
      m->Lines.Add("A T E N Ç Ã O");
      m->Lines.Add("NÃO NEGOGIAVEL EM POSTOS DE COMBUSTÍVEIS");
      m->Lines.Add("REGISTRO NO CIOT: " + registro);
    }
    pplblcontrato->Caption = "CONTRATO DE TRANSPORTES";
    ppLabel278->Caption = "RODOVIÁRIO DE BENS";
  } else {
    Linhas(memo3, {"A T E N Ç Ã O", "VALIDO PARA TROCA EM POSTOS DE COMBUSTÍVEIS", "EM ATÉ 10 DIAS DA EMISSÃO"});
    Linhas(memo1, {"A T E N Ç Ã O", "NO PAGAMENTO DE ADIANTAMENTO CHECAR NOTA FISCAL,", "PLACA E DADOS DO MOTORISTA"});
    Linhas(memo2, {"A T E N Ç Ã O", "NÃO VALE PARA RECEBIMENTO DE FRETE"});
    pplblcontrato->Caption = "CARTA FRETE";
    // The caption is blanked on purpose: the label would otherwise still read "RODOVIÁRIO DE BENS"
    // after a letter with CIOT.
    ppLabel278->Caption = "";
  }
  verificarCabecalhoCartaFrete(ciot);
}

// Applies the setting that removes the issuer's header. The issuer is read from the row on which
// Q_CTeSelecionado stands, not from the letter; if that query is closed, empty or lacks the
// column, 0 is used.
void TF_eDoc::verificarCabecalhoCartaFrete(bool ciot) {
  const double emitente =
      Q_CTeSelecionado.Active() && !Q_CTeSelecionado.IsEmpty() && Q_CTeSelecionado.FindField("EMITENTE_ID_ENTIDADE")
          ? Num(Q_CTeSelecionado, "EMITENTE_ID_ENTIDADE")
          : 0;
  auto q = Consulta(
      "SELECT /*PRG #8209*/ P.RETIRAR_CABECALHO_CARTA_FRETE FROM NORVA_VEN.PARAMETROS P, NORVA_VEN.TRANSPORTADORA T\n"
      " WHERE T.SEQUENCIAL_TRANSPORTADORA = :EMITENTE AND P.RETIRAR_CABECALHO_CARTA_FRETE = 1\n"
      " LIMIT 1",
      {{"EMITENTE", Variant(emitente)}});
  // No row means the setting is off, and the visibility set by saidaCartaFrete stays as it is.
  if (q->IsEmpty()) return;
  // With the setting on, the header is kept for letters with CIOT and hidden for the others. The
  // call works in both directions, so a batch mixing the two shows it again when needed.
  exibirCabecalhoCartaFrete(ciot);
  pplblcontrato->Visible = false;
}

// Covers the three copies and the labels at their heads, except pplblcontrato, whose visibility
// the callers set themselves.
void TF_eDoc::exibirCabecalhoCartaFrete(bool exibir) {
  for (TViaCartaFrete& v : viasCartaFrete_) {
    v.logo->Visible = exibir;
    for (TppElement* e : v.cabecalho) e->Visible = exibir;
  }
  for (TppLabel* l : {ppLabel153, ppLabel218, ppLabel278}) l->Visible = exibir;
}

// Works on the letters of the last print, which the two queries still hold open. The declaration
// comes first so that the queries exist in full before their state is tested; one that was not
// opened is skipped.
void TF_eDoc::geraNotaEntradaCartaFrete() {
  declararCartaFrete();
  // The database function is run through a SELECT inside a transaction of its own for each call,
  // so a failure on one CT-e does not undo the notes made by earlier calls.
  auto gera = [](double id_cte) {
    TDatabase& base = BaseModulo();
    NaTransacao(base, [&] {
      Executa("SELECT /*PRG #8209*/ NORVA_FIS.PKG_CTE__GERAR_NOTA_ENTRADA_CARTA_FRETE(:ID_CTE)",
              {{"ID_CTE", Variant(id_cte)}});
    });
  };
  // 1.
  if (Q_CartaFrete.Active())
    for (Q_CartaFrete.First(); !Q_CartaFrete.Eof(); Q_CartaFrete.Next()) gera(Num(Q_CartaFrete, "ID_CTE"));
  // 2. A reprinted letter that already has its note gets no second one.
  if (Q_CartaFreteImpressa.Active())
    for (Q_CartaFreteImpressa.First(); !Q_CartaFreteImpressa.Eof(); Q_CartaFreteImpressa.Next()) {
      // Looks for a goods-receipt note tied to this letter's own sequence number, not to its CT-e.
      // A null result means there is none yet, and just then is the function called.
      const Variant nota = BuscaCampo("norva_mat.nota_entrada", "sequencial_nota_entrada", "sequencial_carta_frete", "",
                                      Q_CartaFreteImpressa.FieldByName("SEQUENCIAL_CARTA_FRETE").Value());
      if (nota.IsNull()) gera(Num(Q_CartaFreteImpressa, "ID_CTE"));
    }
}
