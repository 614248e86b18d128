#pragma once
// Checks that stop an operation with a warning: the bank-slip homologation of an account
// and the clerk's right to manifest a CT-e.
#include <string>

// True when the account (SequencialConta) is homologated for the collection species. When
// it is not and Avisa is set, warns naming ContaCorrente (number and digit) and the species.
bool VerificaHomologacaoBoleto(const std::string& ContaCorrente, bool Avisa, double SequencialConta,
                               double EspecieCobranca);

// Warns and aborts silently when the employee row of the login denies manifesting a CT-e
// (cte_permitir_faturar 0; empty or no row allows it).
void VerificaPermissaoCTe();
