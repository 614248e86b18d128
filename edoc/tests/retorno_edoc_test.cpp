// The shared readings of the document server's answers: answer lines into the record
// (situation letters, EPEC, XML cut), contingency acceptance, the status text, configuration
// lines and the TX2 row rule.
#include "edoc/retorno_edoc.h"
#include "core/edoc_conexao.h"
#include "edoc/U_eDoc.h"
#include "edoc/tests/respostas_hostis.h"

#include "platform/base/exceptions.h"
#include "platform/db/field_rows.h"
#include "platform/db/memory_data.h"

#include <gtest/gtest.h>

namespace {

// The 44 digits split as 52, 2612, 03487152000159, 55, 001, 000087002, 1, 00087002, 9: the
// issuer's CNPJ starts at index 6, the model at 20, the issue form is at 34 and the check digit
// comes last. Expectations below depend on these positions, and kChaveEpec differs from this key
// only at index 34.
const std::string kChave = "52261203487152000159550010000870021000870029";      // model 55, issue form 1
const std::string kChaveEpec = "52261203487152000159550010000870024000870029";  // issue form 4

TEST(RetornoEDoc, AnswerLineFieldsAndSituationLetters) {
  // Counting from 0, the protocol is field 0, the key 1, the return code 2, the reason 3, the
  // situation 4, the authorisation date 8, the number 9 and the XML 12. Empty fields must keep
  // their delimiters, since dropping one would shift all that follow.
  const TRetornoManager r =
      LerLinhaRetorno("152260000871234|" + kChave +
                          "|100|Autorizado o uso da NF-e|AUTORIZADA|S|a@b.com||18/12/2026 10:00:00|87002|1||"
                          "123456789<nfeProc><x/></nfeProc>lixo",
                      "|", TAbaRetorno::Outra);
  EXPECT_EQ(r.protocolo, "152260000871234");
  EXPECT_EQ(r.chaveAcesso, kChave);
  // These three values have no field of their own in the line; they are cut from the key: its last
  // digit 9, the 1 at index 34 and the 55 at index 20.
  EXPECT_EQ(r.digitoChaveAcesso, "9");
  EXPECT_EQ(r.formaEmissao, "1");
  EXPECT_EQ(r.modeloDocumento, "55");
  EXPECT_EQ(r.codigoRetorno, "100");
  EXPECT_EQ(r.situacao, "A");
  EXPECT_EQ(r.numero_documento, "87002");
  EXPECT_EQ(r.dataAutorizacao, "18/12/2026 10:00:00");
  // The nine characters before the first "<" and the "lixo" after the closing tag are both gone,
  // so the record holds just the element.
  EXPECT_EQ(r.xmlDestinatario, "<nfeProc><x/></nfeProc>");
  EXPECT_FALSE(r.EPEC);

  // The situation word alone does not settle the letter. REJEITADA gives "D" with code 225, but
  // "P" with code 100 or with the duplicate answer 204, and code 539 gives "P" on the MDF-e tab
  // and "D" elsewhere. REGISTRADA passes through as the whole word here, unlike the NFS-e reading,
  // which turns it into "D".
  const struct {
    std::string linha;
    TAbaRetorno aba;
    const char* letra;
  } casos[] = {
      {"1|" + kChave + "|135|Evento registrado|CANCELADA", TAbaRetorno::Outra, "C"},
      {"1|" + kChave + "|301|Uso denegado|DENEGADA", TAbaRetorno::Outra, "G"},
      {"1|" + kChave + "|225|Falha no schema|REJEITADA", TAbaRetorno::Outra, "D"},
      {"1|" + kChave + "|100|Autorizado o uso|REJEITADA", TAbaRetorno::Outra, "P"},
      {"1|" + kChaveEpec + "|124|EPEC recebido|RECEBIDA", TAbaRetorno::Outra, "P"},
      {"1|" + kChave + "|204|Rejeicao: Duplicidade de NF-e|REJEITADA", TAbaRetorno::Outra, "P"},
      {"1|" + kChave + "|539|Data posterior a data/hora|REJEITADA", TAbaRetorno::MDFe, "P"},
      {"1|" + kChave + "|539|Data posterior a data/hora|REJEITADA", TAbaRetorno::Outra, "D"},
      {"1|" + kChave + "|132|Encerrado|ENCERRADA", TAbaRetorno::MDFe, "E"},
      {"1|" + kChave + "|0|Em digitação|REGISTRADA", TAbaRetorno::Outra, "REGISTRADA"},
  };
  for (const auto& c : casos) EXPECT_EQ(LerLinhaRetorno(c.linha, "|", c.aba).situacao, c.letra) << c.linha;

  // Two separate signs raise the flag on an answer with code 124. The first line's reason is just
  // "x", so the issue form 4 in its key must do it; the second key has form 1, so the word in the
  // reason must.
  EXPECT_TRUE(LerLinhaRetorno("1|" + kChaveEpec + "|124|x|RECEBIDA", "|", TAbaRetorno::Outra).EPEC);
  EXPECT_TRUE(LerLinhaRetorno("1|" + kChave + "|124| EPEC |RECEBIDA", "|", TAbaRetorno::Outra).EPEC);
  // On the MDF-e tab, fields 12 and 13 are the closing date and the closing protocol; on the other
  // tab, field 12 carried the XML. The four empty fields after AUTORIZADA keep "5" at index 9 and
  // the date at 12.
  const TRetornoManager mdfe =
      LerLinhaRetorno("1|" + kChave + "|100|ok|AUTORIZADA|||||5|1||19/12/2026|999", "|", TAbaRetorno::MDFe);
  EXPECT_EQ(mdfe.dataEncerramento, "19/12/2026");
  EXPECT_EQ(mdfe.protocoloEncerramento, "999");
}

TEST(RetornoEDoc, ShortAndMarkerlessLinesGiveEmptyPieces) {
  // The lines run from no field at all to a key too short to cut, "55". The last one does reach
  // field 12, but "curto" has no "<", so there is no XML to take from it.
  for (const char* linha : {"", "|", "1|123",
                            "1|"
                            "55"
                            "|x",
                            "a|b|c|d|e|f|g|h|i|j|k|l|curto"}) {
    const TRetornoManager r = LerLinhaRetorno(linha, "|", TAbaRetorno::Outra);
    EXPECT_TRUE(r.xmlDestinatario.empty()) << linha;
    EXPECT_FALSE(r.EPEC) << linha;
  }
  EXPECT_EQ(LerLinhaRetorno("1|123", "|", TAbaRetorno::Outra).formaEmissao, "");
  // A short line is tolerated, but an empty delimiter is a caller's error and throws instead of
  // yielding an empty record.
  EXPECT_THROW(LerLinhaRetorno("1|123", "", TAbaRetorno::Outra), Exception);
}

TEST(RetornoEDoc, ContingencyAcceptanceByModeAndAnswer) {
  // The line here is shorter than an answer line: code, reason and situation are fields 1, 2 and
  // 3. The result is empty when the answer is not accepted, otherwise the name of the contingency.
  EXPECT_EQ(ContingenciaAceita("x|999|Registrada em FS-DA|REGISTRADA", "FS-DA"), "FS-DA");
  EXPECT_FALSE(ContingenciaAceita("x|100|Registrada|REGISTRADA", "FS-DA"));
  // The returned name is not the mode as passed in: "Contingência" comes back in capitals and
  // without its accent, so compare against "CONTINGENCIA".
  EXPECT_EQ(ContingenciaAceita("x|0|ok|REGISTRADA", "Contingência"), "CONTINGENCIA");
  EXPECT_EQ(ContingenciaAceita("x|124|EPEC enviado|ENVIADA", "EPEC"), "EPEC");
  EXPECT_EQ(ContingenciaAceita("x|124|DPEC recebido|RECEBIDA", "DPEC"), "DPEC");
  // This is the very answer accepted two lines above for EPEC; only the operating mode differs, so
  // the answer alone is never enough.
  EXPECT_FALSE(ContingenciaAceita("x|124|EPEC enviado|ENVIADA", "Normal"));
}

TEST(RetornoEDoc, StatusTextSkipsFourOrThirteenCharactersAfterTheSituationKeys) {
  const std::string status =
      "AMBIENTE=2 - Homologação|\r\nMODOATUAL=SVCRS;\r\nSCAN=1234Inativo|\r\nNORMAL=1234Em "
      "operação|\r\n[Estatística]x=1";
  // The second argument is the number of characters to skip after SCAN= and NORMAL=. With 4,
  // "1234Inativo|" becomes "Inativo". AMBIENTE= and MODOATUAL= have nothing skipped, and the
  // closing "|" or ";" does not reach the values.
  const TStatusServico s = LerStatusServico(status, 4);
  EXPECT_EQ(s.Ambiente, "2 - Homologação");
  EXPECT_EQ(s.Modo, "SVCRS");
  EXPECT_EQ(s.Scan, "Inativo");
  EXPECT_EQ(s.Sefaz, "Em operação");
  // Here the prefix "0123456789012" is 13 characters long, and the keys are parted by single
  // spaces with no "|" or line break. Scan must still end before " NORMAL=", giving "Parado".
  const TStatusServico p = LerStatusServico(
      "AMBIENTE=1 MODOATUAL=EPEC SCAN=0123456789012Parado NORMAL=0123456789012Ativo [Estatística]", 13);
  EXPECT_EQ(p.Scan, "Parado");
  EXPECT_EQ(p.Sefaz, "Ativo");
  // A text without the keys leaves the members unset rather than holding an empty string, so test
  // them before use.
  const TStatusServico vazio = LerStatusServico("sem chaves", 4);
  EXPECT_FALSE(vazio.Ambiente);
  EXPECT_FALSE(vazio.Sefaz);
  // The entry lookup for a status mode is sensitive to case: "Normal" is entry 0 while "NORMAL" is
  // not found and gives -1. The server mode lookup accepts "normal". Entries and codes are
  // separate numberings: 2 is the entry of SVCRS but the code of DPEC.
  EXPECT_EQ(EntradaModoStatus("SVCRS"), 2);
  EXPECT_EQ(EntradaModoStatus("NORMAL"), -1);
  EXPECT_EQ(EntradaModoStatus("Normal"), 0);
  EXPECT_EQ(EntradaModoServidor("normal"), 0);
  EXPECT_EQ(CodigoModoStatus("EPEC"), 4);
  EXPECT_EQ(CodigoModoStatus("DPEC"), 2);
}

TEST(RetornoEDoc, ConfigurationLinesByNameIgnoringCase) {
  // The second name is in lower case and the last line has no line break. A name that is not there
  // and an empty configuration both give "", so a caller cannot tell a missing setting from an
  // empty one.
  const std::string config = "ModoOperacao=FSDA\r\nnumeroautomatico=1\r\nAmbiente=2";
  EXPECT_EQ(ValorConfiguracaoEDoc(config, "ModoOperacao"), "FSDA");
  EXPECT_EQ(ValorConfiguracaoEDoc(config, "NumeroAutomatico"), "1");
  EXPECT_EQ(ValorConfiguracaoEDoc(config, "Falta"), "");
  EXPECT_EQ(ValorConfiguracaoEDoc("", "ModoOperacao"), "");
}

// IE_E17 is never assigned and stays null, "vazio" is an empty string, and ID_NOTA has a value but
// is the key column; these are the three fields left out. ID_A03 also begins with "ID_" and must
// stay, so the key column is not recognised by that prefix.
TEST(RetornoEDoc, TheTx2RowRuleOmitsNullEmptyAndTheKeyColumn) {
  TMemoryData q;
  AddFields(q, {{.Name = "ID_A03", .Type = ftString, .Size = 60},
                {.Name = "CNPJ_E02", .Type = ftString, .Size = 20},
                {.Name = "xNome_E04", .Type = ftString, .Size = 200},
                {.Name = "IE_E17", .Type = ftString, .Size = 20},
                {.Name = "vazio", .Type = ftString, .Size = 20},
                {.Name = "ID_NOTA", .Type = ftFloat}});
  q.Open();
  q.Append();
  q.FieldByName("ID_A03").SetAsString("NFe3519");
  // A single blank is not an empty value: the row is written and the blank is trimmed afterwards,
  // which gives "CNPJ_E02=" with nothing after the sign.
  q.FieldByName("CNPJ_E02").SetAsString(" ");
  // Line breaks and the blanks around them shrink to one space and the ends are trimmed, because a
  // break inside a value would split the row in two.
  q.FieldByName("xNome_E04").SetAsString("  AGROPECUÁRIA\r\n  VALE  \r\nDO ARAGUAIA ");
  q.FieldByName("vazio").SetAsString("");
  q.FieldByName("ID_NOTA").SetAsFloat(87001);
  q.Post();
  TStringList linhas;
  TF_eDoc::adicionarCamposTX2(linhas, q);
  // The count is asserted, not just expected, since the lines below index up to 2.
  ASSERT_EQ(linhas.Count(), 3);
  EXPECT_EQ(linhas[0], "ID_A03=NFe3519");
  EXPECT_EQ(linhas[1], "CNPJ_E02=");
  EXPECT_EQ(linhas[2], "xNome_E04=AGROPECUÁRIA VALE DO ARAGUAIA");
}

}  // namespace

#include "core/caminhos_edoc.h"

namespace {

TEST(CaminhosEDoc, SamplePathsGoOutByteExactAndVariablesEncoded) {
  const std::string chave = "52261203487152000159550010000870021000870029";
  // The commas of the field list go out as they are, so encoding must not touch them.
  EXPECT_EQ(CaminhoEDoc("nfe/consulta/chave/todos", {{"campos", std::string(CamposEDoc::N3)}, {"chave", chave}}),
            "/ManagerAPIWeb/nfe/consulta?&Campos=nprotenvio,chave,xmotivo,situacao,envemail,email,dtCancelamento,"
            "dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario&Visao=TspdNFe&Filtro=chave=" +
                chave);
  EXPECT_EQ(CaminhoEDoc("nfse/consulta/handle", {{"campos", std::string(CamposEDoc::S1)}, {"handle", "77"}}),
            "/ManagerAPIWeb/nfse/consulta?Campos=nprotocolo,idintegracao,motivo,situacao,envemail,email,dtCancelamento,"
            "dtAutorizacao,nrps,serie,nprotcanc&visao=TspdNFSe&Filtro=handle=77");
  EXPECT_EQ(CaminhoEDoc("nfe/imprime/pdf/pdv", {{"chave", chave}}),
            "/ManagerAPIWeb/nfe/imprime?chavenota=" + chave + "&url=1&ModoImpressao=PDF");
  // The "+" signs around "and" belong to the path and stay, while the space inside the series "A
  // 1" is encoded as %20.
  EXPECT_EQ(CaminhoEDoc("nfse/consulta/rps",
                        {{"campos", "handle"}, {"cnpj", "03487152000159"}, {"numero", "15"}, {"serie", "A 1"}}),
            "/ManagerAPIWeb/nfse/"
            "consulta?Campos=handle&Visao=TspdNFSe&Filtro=cnpj=03487152000159+and+nrps=15+and+serie=A%201");
  // Encoding goes byte by byte over the UTF-8 text: "Ã" is the two bytes C3 83 and becomes %C3%83.
  EXPECT_EQ(CaminhoEDoc("certificado/nfse", {{"cidade", "SÃO PAULO"}, {"grupo", "G"}, {"cnpj", "1"}}),
            "/ManagerAPIWeb/nfse/modo?GETVENCIMENTOCERTIFICADO&nomecidade=S%C3%83O%20PAULO&Grupo=G&CNPJ=1");
  // A variable given with an empty value is accepted and leaves "Impressora=" in the path.
  EXPECT_EQ(CaminhoEDoc("nfe/imprime/impressora", {{"chave", "1"}, {"impressora", ""}}),
            "/ManagerAPIWeb/nfe/imprime?ChaveNota=1&Impressora=&ModoImpressao=Impressora&quantidade=1&Url=0");
  EXPECT_THROW(CaminhoEDoc("nfe/xml"), Exception);
  EXPECT_THROW(CaminhoEDoc("nao/existe"), Exception);
  // The templates must not hold the "/ManagerAPIWeb/" prefix seen in the results above; it is
  // added while the path is built, and a template with its own would double it.
  for (const TCaminhoEDoc& c : CaminhosEDoc())
    EXPECT_EQ(c.Modelo.find("ManagerAPIWeb"), std::string_view::npos) << c.Nome;
}

}  // namespace

namespace {

// The text is what comes after the second delimiter, with blanks and line breaks trimmed from both
// ends. With only two fields it is empty.
TEST(RetornoCancelamentoTest, TheLogTextFollowsTheFirstTwoFieldsAndTheXmlIsCut) {
  EXPECT_EQ(
      TextoRetornoCancelamento("1|52261203487152000159550010000870031000870035| Cancelamento homologado \r\n", "|"),
      "Cancelamento homologado");
  EXPECT_EQ(TextoRetornoCancelamento("1|chave", "|"), "");
  EXPECT_THROW(TextoRetornoCancelamento("1|chave|a|b", ""), Exception);
  // The cut works on the text and does not parse it: nine characters precede the "<" here, and
  // "resto" after the closing tag is dropped. With no closing tag the remainder is kept as it
  // stands, so "<semfim" comes back and a result that is not empty may still not be an XML.
  EXPECT_EQ(XmlCancelamentoNFe("xmlcanc: <procCancNFe versao=\"4.00\"/></procCancNFe>resto"),
            "<procCancNFe versao=\"4.00\"/></procCancNFe>");
  EXPECT_EQ(XmlCancelamentoNFe("123456789"), "");
  EXPECT_EQ(XmlCancelamentoNFe("123456789<semfim"), "<semfim");
}

// The XML is the document's own only with the key at its own place and the key's issuer inside:
// a note that merely mentions the key, another issuer's document the server authorised under it,
// a substitution event naming it as the reference, or a DOCTYPE, is refused saying why.
TEST(RetornoEDoc, AnXmlIsTheDocumentsOwnOnlyWithTheKeyAtItsOwnPlace) {
  // One key per model, 55, 57 and 58, so that NomesXml picks other element names on every pass and
  // the same cases cover the three kinds.
  const std::string nfe = kChave;
  const std::string cte = "31261203487152000159570010000879411000879410";
  const std::string mdfe = "31261203487152000159580010000003211000877019";
  for (const std::string& chave : {nfe, cte, mdfe}) {
    SCOPED_TRACE(chave);
    // A document of the same kind from another issuer.
    const std::string outra =
        chave.substr(0, 6) + "11222333000181" + chave.substr(20, 5) + "000099999" + chave.substr(34);
    const std::string ch = NomesXml(chave).ch;
    const std::string inf = NomesXml(chave).inf;
    // Where another document's Id and issuer are both wrong, the expected reason is the document,
    // so the Id is judged ahead of the issuer. The suffix case changes only the first digit,
    // proving that the whole key is compared. The bare document passes without any authorisation,
    // and with the same namespace for all three kinds. The lower-case "doctype" must be caught
    // too.
    const struct {
      const char* caso;
      std::string xml;
      const char* motivo;  // empty: accepted
    } casos[] = {
        {"own", XmlProcessado(chave), ""},
        {"bare document",
         "<" + NomesXml(chave).doc + " xmlns=\"http://www.portalfiscal.inf.br/nfe\"><" + inf + " Id=\"" +
             NomesXml(chave).prefixo + chave + "\"><emit><CNPJ>" + chave.substr(6, 14) + "</CNPJ></emit></" + inf +
             "></" + NomesXml(chave).doc + ">",
         ""},
        {"key in an observation of another", XmlProcessado(outra, "<xObs>" + chave + "</xObs>", outra, outra),
         "outro documento"},
        {"referenced key", XmlProcessado(outra, "<NFref><refNFe>" + chave + "</refNFe></NFref>", outra, outra),
         "outro documento"},
        // The kind's own places for another document's key: a complemented CT-e, a substituted
        // one, a manifest's carried document.
        {"complemented CT-e",
         XmlProcessado(outra, "<infCteComp><chCTe>" + chave + "</chCTe></infCteComp>", outra, outra),
         "outro documento"},
        {"substituted CT-e",
         XmlProcessado(outra, "<infCteSub><chCte>" + chave + "</chCte></infCteSub><chCTeRef>" + chave + "</chCTeRef>",
                       outra, outra),
         "outro documento"},
        {"carried document",
         XmlProcessado(outra,
                       "<infDoc><chMDFe>" + chave + "</chMDFe><infMunDescarga><infCTe><chCTe>" + chave +
                           "</chCTe></infCTe></infMunDescarga></infDoc>",
                       outra, outra),
         "outro documento"},
        {"another document authorised under the key", XmlProcessado(outra, {}, outra, chave), "outro documento"},
        {"Id with the key as a suffix", XmlProcessado(chave, {}, "1" + chave.substr(1), chave), "outro documento"},
        {"authorisation of another key", XmlProcessado(chave, {}, {}, outra), "outra chave"},
        {"another issuer", XmlProcessado(chave, {}, {}, {}, "11222333000181"), "outro emitente"},
        {"no issuer",
         "<" + NomesXml(chave).proc + "><" + NomesXml(chave).doc + "><" + inf + " Id=\"" + NomesXml(chave).prefixo +
             chave + "\"/></" + NomesXml(chave).doc + "></" + NomesXml(chave).proc + ">",
         "CNPJ do emitente"},
        {"only an element with the key",
         "<" + NomesXml(chave).proc + "><" + ch + ">" + chave + "</" + ch + "></" + NomesXml(chave).proc + ">",
         "não é um"},
        {"DOCTYPE", "<!doctype x [<!ENTITY e \"a\">]>" + XmlProcessado(chave, "<xObs>&e;</xObs>"), "DOCTYPE"},
        {"not XML", "<" + NomesXml(chave).proc + ">", "não é um XML válido"},
        {"cancellation event", XmlEventoCancelamento(chave), "não é um"},
    };
    for (const auto& c : casos) {
      const auto motivo = MotivoXmlRecusado(c.xml, chave);
      // An empty expectation needs its own branch: searching for "" succeeds at position 0 in any
      // text, so the other check would pass even for a refused XML. There, an accepted XML counts
      // as an empty reason and fails, as it should.
      if (*c.motivo == '\0')
        EXPECT_FALSE(motivo) << c.caso << ": " << *motivo;
      else
        EXPECT_NE(motivo.value_or("").find(c.motivo), std::string::npos) << c.caso << ": " << motivo.value_or("");
    }
    // Three shapes are accepted: the event, the event inside a procCanc element, and a
    // cancellation with the key in infCanc. The substitution has both a foreign key and type
    // 110112, yet the expected reason is the key, so the key is checked before the type. Processed
    // XML is refused here just as the event is refused in the table above.
    const struct {
      const char* caso;
      std::string xml;
      const char* motivo;
    } cancelamentos[] = {
        {"own event", XmlEventoCancelamento(chave), ""},
        {"own event wrapped",
         "<procCanc" + NomesXml(chave).prefixo + ">" + XmlEventoCancelamento(chave) + "</procCanc" +
             NomesXml(chave).prefixo + ">",
         ""},
        {"own cancellation",
         "<procCanc" + NomesXml(chave).prefixo + "><canc" + NomesXml(chave).prefixo + "><infCanc><" + ch + ">" + chave +
             "</" + ch + "></infCanc></canc" + NomesXml(chave).prefixo + "></procCanc" + NomesXml(chave).prefixo + ">",
         ""},
        {"another key's event", XmlEventoCancelamento(chave, outra), "outra chave"},
        {"substitution naming the key",
         XmlEventoCancelamento(chave, outra, "110112", "<chNFeRef>" + chave + "</chNFeRef>"), "outra chave"},
        {"another event type", XmlEventoCancelamento(chave, {}, "110110"), "não é um cancelamento"},
        {"processed XML", XmlProcessado(chave), "não é um"},
        {"DOCTYPE", "<!DOCTYPE x SYSTEM \"file:///etc/passwd\">" + XmlEventoCancelamento(chave), "DOCTYPE"},
    };
    for (const auto& c : cancelamentos) {
      const auto motivo = MotivoXmlCancelamentoRecusado(c.xml, chave);
      if (*c.motivo == '\0')
        EXPECT_FALSE(motivo) << c.caso << ": " << *motivo;
      else
        EXPECT_NE(motivo.value_or("").find(c.motivo), std::string::npos) << c.caso << ": " << motivo.value_or("");
    }
  }
  // A refused XML comes back as an empty string, and the reason goes out through the pointer; the
  // string alone does not say why.
  std::string recusa;
  EXPECT_EQ(XmlCancelamentoDoDocumento(XmlEventoCancelamento(nfe, cte), nfe, &recusa), "");
  EXPECT_NE(recusa.find("outra chave de acesso"), std::string::npos) << recusa;
}

// A long exception text reaches the log as its first 2,000 characters and "…".
TEST(RetornoEDoc, ALongExceptionTextIsCut) {
  // The fields after "EXCEPTION" are joined with a space before the cut, so "fim" falls beyond the
  // limit here, while the 1,000-character text below keeps it.
  const std::string texto = TextoExcecaoEDoc("EXCEPTION|" + std::string(3000, 'x') + "|fim", "|");
  EXPECT_EQ(texto, std::string(2000, 'x') + "…");
  EXPECT_EQ(TextoExcecaoEDoc("EXCEPTION|" + std::string(1000, 'x') + "|fim", "|"), std::string(1000, 'x') + " fim");
  std::string cedilhas;
  for (int i = 0; i < 2500; ++i) cedilhas += "ç";
  // With no third field the text starts with a space, which counts towards the 2,000 characters.
  // That leaves 1,999 "ç" of two bytes and the three-byte "…": 1 + 3,998 + 3 = 4,002 bytes.
  const std::string acentos = TextoExcecaoEDoc("EXCEPTION|" + cedilhas, "|");
  EXPECT_EQ(acentos.substr(0, 1), " ");
  EXPECT_EQ(acentos.size(), 1 + 1999 * 2 + std::string("…").size()) << "cut at a character, not a byte";
}

}  // namespace
