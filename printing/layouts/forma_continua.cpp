/*
 * Prints notes that may run over several pages, after first handing the notes of listed companies
 * to their own routines. One pass over the items prints each line, adds its value to a running sum
 * and decides on page breaks; a shared header step resets the line counters on every new page. A
 * guard object closes the job when the function is left, normally or by an exception.
 */
#include "printing/layouts/forma_continua.h"

#include <exception>

#include "core/module_query.h"
#include "core/text_routines.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/query.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"

// Closing may throw, and a destructor is noexcept by default, so noexcept(false) lets that error
// reach the caller. During unwinding a second exception would end the program, hence the separate
// path below.
TFimDoTrabalho::~TFimDoTrabalho() noexcept(false) {
  if (std::uncaught_exceptions() == 0) {
    EscolheImpressoraEFecha(Impressora);
    return;
  }
  try {
    EscolheImpressoraEFecha(Impressora);
  } catch (...) {  // the first error is the one the caller sees
  }
}

double EmpresaDaNotaOuAviso(std::string_view Tag, double Nota) {
  try {
    auto empresa = NovaConsulta(" SELECT /*" + std::string(Tag) +
                                "*/ codigo_empresa\n"
                                "   FROM norva_mat.nota_entrada\n"
                                "  WHERE sequencial_nota_entrada = :nota_entrada");
    empresa->ParamByName("nota_entrada").SetAsFloat(Nota);
    empresa->Open();
    return empresa->Eof() ? 0 : empresa->FieldByName("codigo_empresa").AsFloat();
  } catch (const Exception&) {
    Application->MessageBox("Nota Fiscal não encontrada para impressão.", ".:: Advertência ::.",
                            MB_OK | MB_ICONWARNING);
    return 0;
  }
}

void DespachaEmpresa(std::span<const TDespachoEmpresa> Tabela, double Empresa, TComponent* Owner, TRDprint* Impressora,
                     double Nota) {
  for (const auto& [codigo, rotina] : Tabela)
    if (Empresa == codigo) {
      rotina(Owner, Impressora, Nota);
      // The exception also leaves the calling print function, so the generic form is not printed
      // after the company's own.
      Abort();
    }
}

namespace {

constexpr int LarguraObservacao = 130;

}  // namespace

void ImprimeNotaFormaContinua(const TFormaContinua& Forma, TComponent* Owner, TRDprint& Impressora, double Nota) {
  DespachaEmpresa(Forma.Plantas, EmpresaDaNotaOuAviso(Forma.Tag, Nota), Owner, &Impressora, Nota);
  const auto cabecalho =
      AbreConsultaNota(SqlCabecalhoNota({.Tag = Forma.Tag, .PelaParteCliente = true, .HoraEntrada = true}), Nota);
  // Declared after the dispatch, so a dispatched note does not close a job here, and before Abrir,
  // so a failure while opening still reaches the close.
  TFimDoTrabalho fim{Impressora};
  DefineGeometria(Impressora, Forma.Geometria);
  Impressora.Abrir();

  int linha = 0;
  int naPagina = 0;
  const auto CabecalhoPagina = [&] {
    ImprimeCampos(Impressora, Forma.Cabecalho, *cabecalho);
    linha = Forma.LinhaAntesDosItens;
    naPagina = 0;
  };

  while (!cabecalho->Eof()) {
    CabecalhoPagina();
    const auto itens = AbreConsultaNota(SqlItensNota({.Tag = Forma.Tag, .QuantidadeItens = true}), Nota);
    const std::string observacao = JuntaLinhas(cabecalho->FieldByName("OBSERVACOES").AsString());
    // Rounds up: 0 characters need 0 lines, 130 need 1 and 131 need 2.
    const int linhasObservacao = (Length(observacao) + LarguraObservacao - 1) / LarguraObservacao;
    int lidos = 0;
    double soma = 0;
    for (; !itens->Eof(); itens->Next()) {
      ++linha;
      ++lidos;
      ++naPagina;
      // Relies on QTD_ITENS being equal to the number of rows read; the observations are printed
      // only when this is met.
      const bool ultimo = lidos == static_cast<int>(itens->FieldByName("QTD_ITENS").AsFloat());
      // With 30 lines a page and 3 observation lines, a last item in place 28 moves to a new page,
      // since 28 + 3 exceeds 30. The sum carried does not yet include this item.
      if (naPagina > Forma.ItensPorPagina || (ultimo && naPagina + linhasObservacao > Forma.ItensPorPagina)) {
        Impressora.Imp(linha, 10, "A TRANSPORTAR....           " + FormatFloat("##,###,##0.00", soma));
        ImprimeCampos(Impressora, Forma.Preenchimento, *cabecalho);
        Impressora.Novapagina();
        CabecalhoPagina();
        ++linha;
        Impressora.Imp(linha, 10, "DE TRANSPORTE....           " + FormatFloat("##,###,##0.00", soma));
        // The carried sum and the current item already take two places on the new page.
        naPagina = 2;
        ++linha;
      }
      ImprimeCampos(Impressora, Forma.Item, *itens, linha);
      soma += itens->FieldByName("VALOR_TOTAL").AsFloat();
      if (ultimo)
        for (int inicio = 1; !Trim(Copy(observacao, inicio, Length(observacao))).empty(); inicio += LarguraObservacao)
          Impressora.Imp(++linha, Forma.ColunaObservacao, Copy(observacao, inicio, LarguraObservacao));
    }

    ImprimeCampos(Impressora, Forma.UltimaPagina, *cabecalho);
    if (Forma.Rodape) Forma.Rodape(Impressora, *cabecalho);
    // Runs before the guard closes the job, so a failure in the close comes after the mark.
    MarcaNotaImpressa(Forma.Tag, Nota);
    cabecalho->Next();
    if (!cabecalho->Eof()) Impressora.Novapagina();
  }
}
