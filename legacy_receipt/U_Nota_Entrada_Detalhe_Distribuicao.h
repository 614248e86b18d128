#pragma once
// The statements the note's cost distribution and its row dialog share: which ledger accounts
// a note may use, and the account a commitment code names.
#include <string>

namespace distribuicao {

// "AND <conta> IN (...)" narrowing the accounts by the note's referenced-note indicator: 1 =
// the accounts of the linked notes' distributions, 2 = the stock-expense accounts of the
// material groups of the note's items (for the company, or also a branch with Filial), any
// other value: no narrowing (empty text).
std::string RestricaoReferenciada(int Referenciada, const std::string& ColunaConta, double Nota, double Empresa,
                                  bool Filial = false);

// "(<coluna> = empresa OR <coluna> IN (the companies it is a branch of))".
std::string EmpresaOuFilial(const std::string& Coluna, const std::string& Empresa);

// The account a commitment code names for a company (parameters :codigo_empenho,
// :codigo_empresa): possui_centro_custo, possui_objeto_custo (how many cost objects the
// account allows), the single cost object when there is one with its descricao,
// codigo_conta_contabil and conta.
extern const char* const kSqlContaContabil;

}  // namespace distribuicao
