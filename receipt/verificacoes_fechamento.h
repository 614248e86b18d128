#pragma once
// The closing and reopening checks both generations of the note detail run; each answers the
// refusal's text (empty when the note may go on), and the form shows or raises it.
#include <string>

// A finished stock count dated after the note's entry blocks "Fechar" or "Reabrir" (Acao).
std::string RecusaInventario(double SequencialNota, const std::string& Acao);
// A closed ICMS/IPI or PIS/COFINS tax period of the note's entry date blocks a reopening.
std::string RecusaApuracaoFechada(double SequencialNota);
// Whether the note's items have composed-product components with stock movement.
bool ExistemItensEntradaComposto(double SequencialNota);
// Whether the login sits in an approval level (signer or approver) of the kinds of the titles
// listed under NORVA.CLAUSULA_IN key 10 (the note's titles at closing).
bool UsuarioAprovaTitulosMarcados();
// A reopening with the payment approval on: lists the note's payable titles (those of its due
// dates, or the note's own without due dates; cancelled, advance and transfer titles left out)
// under NORVA.CLAUSULA_IN key 10 and answers the refusal when any has passed the financial
// approval, by the financial parameters' rule for the titles' creator (Criador:
// PERMITE_APROVACAO_CRIADOR); with Verifica false the titles are only listed.
std::string RecusaTitulosAprovados(double SequencialNota, bool Verifica, int Criador);
