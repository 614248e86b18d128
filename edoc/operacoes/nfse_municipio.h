#pragma once
// The one municipality of the installation whose NFS-e follow their own layout (settings of
// NORVA.CONFIG_NORVA): its name in upper case as the document server's town, with an initial
// capital (discards) and followed by its state code (the manual-key resolve). An empty upper-case
// name means no municipality of own layout.
#include <string>

struct TMunicipioLayoutProprio {
  std::string Municipio;
  std::string Nome;
  std::string NomeUF;
  // Whether the company's town (the parameter row's, any case) is this municipality.
  bool E(const std::string& cidade) const;
};

TMunicipioLayoutProprio MunicipioLayoutProprio();
