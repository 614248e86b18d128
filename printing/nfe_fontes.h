#pragma once
// The NF-e text file's data sources, one row per kind of note: the found-note statement, the
// header and item queries (every column already the text the layout writes), the
// referenced-documents query and the table that keeps each note's copy of its text.
#include <string_view>

struct TTipoNotaNFe {
  std::string_view Tipo;            // "F", "A", "DE", "DS", "FE", "ES", "EC"
  std::string_view NotaEncontrada;  // :SEQUENCIAL_NOTA -> NOTA, SERIE, DESTINATARIO
  std::string_view Cabecalho;       // Q_NF: the notes of NORVA.CLAUSULA_IN key 1
  std::string_view Itens;           // Q_NFItem: :SEQUENCIAL_NOTA
  std::string_view Referenciadas;   // Q_NF_Referenciadas: :SEQUENCIAL_NOTA; empty for none
  std::string_view TabelaCopia;     // the per-note copy's table
  std::string_view ColunaCopia;     // its key column
  bool Entrada;                     // the kind's notes are NOTA_ENTRADA rows
  std::string_view Titulos = {};    // Q_Titulo: :SEQUENCIAL_NOTA, :NFAT; empty for none
  bool Observacoes = false;         // the note's observation text comes from Q_infCpl
  bool NotasProdutor = false;       // and from Q_TotalNFP and Q_NPR
};

// The kind's row; nullptr for a text that names none of the seven.
const TTipoNotaNFe* TipoNotaNFe(std::string_view Tipo);

// Q_infCpl: the observations of a note (:SEQUENCIAL_NOTA, :CODIGO_EMPRESA, :TPNF), one
// OBSERVACAO per row.
std::string_view ObservacoesNFe();
// Q_TotalNFP (:ID_ORDEM_COMPRA_GADO) -> NFP_VALOR_TOTAL; Q_NPR (:ID_ACERTO) -> NPR.
std::string_view TotalNotasProdutorNFe();
std::string_view PagamentosAcertoNFe();
