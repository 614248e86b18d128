// The template designer: the structure lists bands and elements, the chosen element's
// properties are edited and applied, new elements go to the chosen band, a bad measure is
// refused, deleting and saving to a file, and every change marks the report modified.
#include "platform/ui/report_designer.h"

#include "platform/db/memory_data.h"
#include "platform/ui/testing/scripted_driver.h"
#include "platform/ui/user_input.h"

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Joins the captions in list order, each closed by "|", so one comparison checks the names, their
// order and the four spaces that set an element under its band.
std::string Estrutura(const TReportDesigner& d) {
  std::string texto;
  for (const auto& item : d.lvEstrutura->Items()) texto += item.Caption + "|";
  return texto;
}

TEST(ReportDesigner, ElementsAreEditedAddedDeletedAndSaved) {
  recv::testing::ScriptedDriver ui;
  TMemoryData itens;
  itens.AddField("CODIGO", ftString, 10);
  itens.AddField("DESCRICAO", ftString, 40);
  itens.Open();
  TppPipelines pipelines;
  pipelines.Add("RBpp_ItemNota", &itens);
  TppReport report;
  report.HeaderBand().Height = 10;
  report.HeaderBand().Add<TppLabel>("ppLabel1", 0, 0, 40, 6)->Caption = "Pedido";
  // The group puts two entries in the structure, a header before "Detalhe" and a footer after it.
  report.AddGroup("CODIGO");

  ComponentPtr<TReportDesigner> d = MakeComponent<TReportDesigner>(nullptr);
  d->SetReport(&report, &pipelines);
  EXPECT_EQ(Estrutura(*d),
            "Título|Cabeçalho|    ppLabel1|Cabeçalho de Colunas|Cabeçalho do Grupo CODIGO|Detalhe|"
            "Rodapé do Grupo CODIGO|Sumário|Rodapé|");
  const auto arquivo = std::filesystem::temp_directory_path() / "designer_test_modelo.xml";
  // The message, the file choice and the form's steps are all queued before ShowModal, because
  // that call plays the script and returns only once the form is closed.
  ui.ExpectMessage("Valor inválido para Largura: \"dez\"");
  ui.ExpectDialog().Choose(arquivo.string());
  ui.OnForm("ppDesigner")
      .Choose("lvEstrutura", "    ppLabel1")
      .Do([&](TForm&) {
        // Runs between two steps, with the form still open, so it sees the editors as choosing the
        // label filled them and before anything is applied.
        EXPECT_EQ(d->edtTexto->Text(), "Pedido");
        EXPECT_EQ(d->edtWidth->Text(), "40");
        EXPECT_FALSE(d->cmbPipeline->Enabled());
        EXPECT_FALSE(d->Modified());
      })
      .Type("edtTexto", "Pedido de Compra")
      .Type("edtLeft", "12,5")
      .Type("edtFonte", "14")
      .Click("btnAplicar")
      .Type("edtWidth", "dez")
      .Click("btnAplicar")  // refused: nothing changes
      .Choose("lvEstrutura", "Detalhe")
      .Type("edtHeight", "6")
      .Click("btnAplicar")
      .Click("btnNovoCampo")
      .Choose("cmbPipeline", "RBpp_ItemNota")
      .Do([&](TForm&) {
        ASSERT_EQ(d->cmbCampo->Items().Count(), 2);
        EXPECT_EQ(d->cmbCampo->Items()[1], "DESCRICAO");
      })
      .Type("cmbCampo", "DESCRICAO")
      .Click("btnAplicar")
      .Choose("lvEstrutura", "Rodapé")
      .Click("btnNovaLinha")
      .Click("btnExcluir")
      .Click("btnSalvarArquivo")
      .Close();
  // Plays the whole script above; the checks after it read the report in memory, not the editors.
  d->ShowModal();

  EXPECT_TRUE(d->Modified());
  auto* label = dynamic_cast<TppLabel*>(report.HeaderBand().Elements().at(0).get());
  EXPECT_EQ(label->Caption, "Pedido de Compra");
  // Typed as "12,5": the comma is read as the decimal separator.
  EXPECT_EQ(label->Left, 12.5);
  // Still the width from before "dez" was applied, while the left, font and caption of the earlier
  // apply stay in place.
  EXPECT_EQ(label->Width, 40);
  EXPECT_EQ(label->Font.Size, 14);
  EXPECT_EQ(report.DetailBand().Height, 6);
  // The new field was created while "Detalhe" was the chosen band, so it is that band's single
  // element.
  ASSERT_EQ(report.DetailBand().Elements().size(), 1u);
  auto* campo = dynamic_cast<TppDBText*>(report.DetailBand().Elements().at(0).get());
  EXPECT_EQ(campo->Name, "ppDBText1");
  EXPECT_EQ(campo->DataPipeline, &itens);
  EXPECT_EQ(campo->DataField, "DESCRICAO");
  EXPECT_TRUE(report.FooterBand().Elements().empty()) << "the new line was deleted";
  // The file was written after the last change, the deleted line, so it must equal a fresh save of
  // the report as it now stands.
  std::ostringstream salvo;
  salvo << std::ifstream(arquivo).rdbuf();
  EXPECT_EQ(salvo.str(), SaveReportTemplate(report, pipelines));
  std::filesystem::remove(arquivo);
}

// Under the Brazilian locale (the workstations' own) "," and "." read alike.
TEST(ReportDesigner, MeasuresReadTheSameUnderTheBrazilianLocale) {
  // Copied into a string at once, since a later setlocale call may overwrite the text behind the
  // returned pointer.
  const std::string anterior = std::setlocale(LC_NUMERIC, nullptr);
  if (!std::setlocale(LC_NUMERIC, "pt_BR.UTF-8")) GTEST_SKIP() << "pt_BR.UTF-8 missing (scripts/setup makes it)";
  recv::testing::ScriptedDriver ui;
  TppReport report;
  report.HeaderBand().Height = 10;
  report.HeaderBand().Add<TppLabel>("ppLabel1", 0, 0, 40, 6)->Caption = "Pedido";
  TppPipelines pipelines;
  ComponentPtr<TReportDesigner> d = MakeComponent<TReportDesigner>(nullptr);
  d->SetReport(&report, &pipelines);
  auto* label = dynamic_cast<TppLabel*>(report.HeaderBand().Elements().at(0).get());
  // Each round opens the same designer again on the same label, so the second value replaces the
  // first: Left goes from 0 to 7.25 and then to 8.5.
  for (const auto& [digitado, valor] : {std::pair{"7,25", 7.25}, {"8.5", 8.5}}) {
    ui.OnForm("ppDesigner").Choose("lvEstrutura", "    ppLabel1").Type("edtLeft", digitado).Click("btnAplicar").Close();
    d->ShowModal();
    EXPECT_EQ(label->Left, valor) << digitado;
  }
  // The locale belongs to the whole process, so it is put back for the tests that run after this
  // one.
  std::setlocale(LC_NUMERIC, anterior.c_str());
}

}  // namespace
