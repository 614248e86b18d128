// A signed CT-e as carriers send it (Windows line breaks, the signature's lines ending in
// "&#13;") changed elsewhere keeps its signature byte for byte and its line breaks.
#include <string>

#include <gtest/gtest.h>

#include "nfe_binding/procCTe_v200/tests/fixture.h"

using namespace procCTe_v200;
using procCTe_v200::testing::FixtureText;
using procCTe_v200::testing::kLayout200;

namespace {

std::string SignedWithCrlf() {
  std::string text;
  for (char c : FixtureText(kLayout200)) {
    if (c == '\n') text += '\r';
    text += c;
  }
  // The signature value in lines of 16, each ending in a character reference.
  const std::string open = "<SignatureValue>", close = "</SignatureValue>";
  const std::size_t from = text.find(open) + open.size();
  const std::size_t to = text.find(close);
  const std::string value = text.substr(from, to - from);
  std::string lines;
  for (std::size_t at = 0; at < value.size(); at += 16) lines += value.substr(at, 16) + "&#13;\n";
  return text.replace(from, to - from, lines);
}

TEST(CTe200RoundTrip, AChangeElsewhereKeepsTheSignatureAndTheLineBreaks) {
  const std::string source = SignedWithCrlf();
  const std::size_t signature = source.find("<Signature ");
  const std::string signature_text = source.substr(signature, source.find("</Signature>") - signature);
  ASSERT_NE(signature_text.find("&#13;\n"), std::string::npos);

  TXMLDocument doc;
  doc.SetOptions(doNodeAutoCreate | doNodeCreateOnWrite);
  doc.LoadFromXML(source);
  IXMLCteProc* proc = GetCteProc(&doc);
  const std::string value = proc->Get_CTe()->Get_Signature()->Get_SignatureValue()->Text();
  EXPECT_EQ(doc.SaveToXML(), source);

  proc->Get_CTe()->Get_infCte()->Get_compl()->Set_xObs("conferido\nna portaria");
  const std::string saved = doc.SaveToXML();
  EXPECT_NE(saved.find(signature_text), std::string::npos);
  EXPECT_NE(saved.find("conferido\r\nna portaria"), std::string::npos);
  for (std::size_t at = saved.find('\n'); at != std::string::npos; at = saved.find('\n', at + 1))
    ASSERT_TRUE(saved[at - 1] == '\r' || saved.compare(at - 5, 5, "&#13;") == 0) << "bare line feed at " << at;

  TXMLDocument again;
  again.LoadFromXML(saved);
  IXMLCteProc* reread = GetCteProc(&again);
  EXPECT_EQ(reread->Get_CTe()->Get_Signature()->Get_SignatureValue()->Text(), value);
  EXPECT_EQ(reread->Get_CTe()->Get_infCte()->Get_compl()->Get_xObs(), "conferido\nna portaria");
}

}  // namespace
