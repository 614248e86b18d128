#pragma once
// Single answers read from the registers: entity, company, due-date release, DIEF ST
// operation of a CFOP and the outside APIs. Database errors reach the caller unless said.
#include <memory>
#include <string>

#include "core/bitmap.h"
#include "platform/base/datetime.h"
#include "platform/base/variant.h"

// Column ativa of the entity (1 = active); 0 when it has no row or the column is empty.
int EntidadeAtiva(double IdEntidade);

// RAMO_ATIVIDADE of the company; empty when it has no row.
std::string RamoAtividadeEmpresa(double Empresa);

// The current company's logo, owned by the caller; nullptr when there is no row, no logo,
// or anything fails. Never raises.
std::unique_ptr<TBitmap> LogotipoEmpresa();

// NORVA_FIN.pkg_titulo_pagar.LiberacaoVencimentoPagar: 0 when the due date of the title is
// not released for the user.
int RetornaLiberacaoVencimento(const std::string& NumeroTitulo, const std::string& Usuario, double Empresa,
                               double Fornecedor, TDateTime Vencimento);

// operacao_st_dief of the CFOP whose nature kind is among TiposNatureza (the caller's fixed
// list, such as "'DE','FE'"), or operacao_st_dief_sem when ValorImposto is 0; Null when
// there is no such row.
Variant RetornaOperacaoStDief(const std::string& TiposNatureza, double CodigoNatureza, double ValorImposto);

// True when a resource named NomeRecurso (case ignored) belongs to an API whose name contains
// NomeApi (case ignored) and whose URL is filled.
bool RecursoIntegracaoConfigurado(const std::string& NomeApi, const std::string& NomeRecurso);
