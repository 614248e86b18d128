#pragma once
// A report's layout as text, kept in the database's BLOB columns and in files: page setup,
// bands, groups and every element, in the project's own XML (UTF-8, versioned root):
//
//   <recvReport version="1" name="Nota">
//     <page documentName="" width="210" height="297" orientation="portrait" marginTop="6.35" .../>
//     <band kind="detail" height="5"> <dbText name="ppDBText1" left="0" top="0" width="20"
//       height="5" pipeline="ItemNota" field="CODIGO"> <font name="Arial" size="8"/> </dbText> </band>
//     <group breakField="NUMERO"> <band kind="groupHeader" .../> <band kind="groupFooter" .../> </group>
//   </recvReport>
//
// Data texts name their pipeline by its user name; loading finds it among the pipelines it is
// given. A form's pipelines are its data sources named "RBds_" + user name (the engine's
// pipeline "RBpp_" + user name stands on each).
#include "platform/report/report.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TDataSet;
class TDataSource;

class TppPipelines {
public:
  void Add(std::string userName, TDataSet* dataSet);
  // The data sources named "RBds_" + user name, with their datasets; others are left out.
  static TppPipelines FromDataSources(std::initializer_list<const TDataSource*> sources);
  // By user name, ignoring case; nullptr when none.
  TDataSet* Find(std::string_view userName) const;
  // The user name of a dataset; empty when it is none of them.
  std::string NameOf(const TDataSet* dataSet) const;
  std::vector<std::string> Names() const;
  // The pipeline component of a user name: "RBpp_" + name.
  static std::string PipelineName(std::string_view userName) { return "RBpp_" + std::string(userName); }

private:
  std::vector<std::pair<std::string, TDataSet*>> pipelines_;
};

// The report's layout as template text. A data text whose dataset is none of the pipelines
// raises EReportError (its binding would be lost).
std::string SaveReportTemplate(TppReport& report, const TppPipelines& pipelines);
// Replaces the report's page setup, bands and groups with the template's. Text that is not a
// template of a known version, an unknown element or band, or a pipeline not given raise
// EReportError "Modelo de relatório inválido: ..." and leave the report as it was.
void LoadReportTemplate(TppReport& report, std::string_view text, const TppPipelines& pipelines);
