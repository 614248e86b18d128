#pragma once
// Slip and collection-bill codes computed by the published FEBRABAN rules (modulo 11 general
// digit, modulo 10 field digits; collection bills modulo 10 for value types 6 and 7, else 11),
// shared by the routine tests and the tests through the form's edits.
#include <string>
#include <vector>

namespace casos {

// A slip typed as a bar code (Linha false) or a digitable line, and what the check says.
struct TCasoBoleto {
  const char* Nome;
  std::string Texto;
  bool Linha;
  const char* Mensagem;  // nullptr: accepted
};

inline const char* const kBB = "00195991500001234560000002954712000001234517";
inline const char* const kLinhaBB = "00190000090295471200200012345179599150000123456";
inline const char* const kBradesco = "23794101600000980503381090000000421700123450";
inline const char* const kLinhaBradesco = "23793381029000000042317001234503410160000098050";
inline const char* const kItau = "34191112800002500001091234567800057123457000";
inline const char* const kLinhaItau = "34191091233456780005671234570001111280000250000";
inline const char* const kSantander = "03392996200000045999282719300000000123430101";
inline const char* const kLinhaSantander = "03399282771930000000701234301016299620000004599";

inline const char* const kCodigoIncorreto =
    "Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!";
inline const char* const kLinhaIncorreta =
    "Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!";

inline const std::vector<TCasoBoleto>& Boletos() {
  static const std::vector<TCasoBoleto> casos{
      {"BB", kBB, false, nullptr},
      {"LinhaBB", kLinhaBB, true, nullptr},
      {"Bradesco", kBradesco, false, nullptr},
      {"LinhaBradesco", kLinhaBradesco, true, nullptr},
      {"Itau", kItau, false, nullptr},
      {"LinhaItau", kLinhaItau, true, nullptr},
      {"Santander", kSantander, false, nullptr},
      {"LinhaSantander", kLinhaSantander, true, nullptr},
      {"DigitoGeral2", "00192991500001234560000002954712000001234517", false, kCodigoIncorreto},
      {"Posicao31Alterada", "00195991500001234560000002954792000001234517", false, kCodigoIncorreto},
      {"LinhaDigitoCampo2", "00190000090295471200900012345179599150000123456", true, kLinhaIncorreta},
      {"LinhaSemUmDigito", "0019000009029571200200012345179599150000123456", true, kLinhaIncorreta},
      {"LinhaDigitoGeral7", "00190000090295471200200012345179799150000123456", true, nullptr},
      {"Bradesco43", std::string(kBradesco).substr(0, 43), false, nullptr},
      {"BB43", std::string(kBB).substr(0, 43), false, kCodigoIncorreto},
      {"CodigoCurto", "0019", false, kCodigoIncorreto},
      {"LinhaCurta", "0019000009029547120020001234517", true, kLinhaIncorreta},
      {"CodigoLongo", std::string(kBB) + "1", false, "Atenção! Quantidade de dígitos do Código de Barra Incorreta!"},
      {"LinhaLonga", std::string(kLinhaBB) + "1", true, "Atenção! Quantidade de dígitos da Linha Digitável Incorreta!"},
  };
  return casos;
}

// A collection bill: its code, its four blocks, amount and due date (day, month, year; 0 =
// none), issue date of the title (day, month, year), and the message of a refused one.
struct TCasoConta {
  const char* Nome;
  std::string Codigo;
  std::vector<std::string> Blocos;
  double Valor;
  int Dia, Mes, Ano;
  int EmissaoDia, EmissaoMes, EmissaoAno;
  const char* Mensagem;
};

inline const std::vector<TCasoConta>& Contas() {
  static const std::vector<TCasoConta> casos{
      {"Agua",
       "82600000001507501792025032000000000452110345",
       {"826000000016", "507501792026", "503200000001", "004521103459"},
       150.75,
       20,
       3,
       2025,
       1,
       3,
       2025,
       nullptr},
      {"Segmento6",
       "86810000000899007621438202504100000000001234",
       {"868100000002", "899007621434", "820250410007", "000000012343"},
       89.90,
       10,
       4,
       2025,
       1,
       3,
       2025,
       nullptr},
      {"EnergiaSemData",
       "83670000003204000480000000012345678901234567",
       {"836700000034", "204000480002", "000001234566", "789012345672"},
       320.40,
       0,
       0,
       0,
       1,
       3,
       2025,
       nullptr},
      {"DataAntesDaEmissao",
       "85820000012000000012023010500000000000998877",
       {"858200000120", "000000012025", "301050000001", "000009988777"},
       1200.00,
       0,
       0,
       0,
       1,
       3,
       2025,
       nullptr},
      {"DigitoGeral9",
       "82690000001507501792025032000000000452110345",
       {},
       0,
       0,
       0,
       0,
       1,
       3,
       2025,
       "Atenção! Dígito Verificador não confere!"},
  };
  return casos;
}

}  // namespace casos
