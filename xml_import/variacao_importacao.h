#pragma once
// The two generations of the XML import form (NF-e 4.00 / CT-e 3.00 and NF-e 3.10 / CT-e
// 2.00) share one implementation; this table names every place where they part ways. Each
// form owns one constant instance; the shared steps read it. Steps that differ as a whole
// are virtual members of the form instead.
struct VariacaoImportacaoXml {
  // ---- screen and load
  const char* Nome;             // form name
  const char* Titulo;           // caption
  int AlturaGradeCte;           // the item grid's height for a CT-e
  bool ListaFormatoSt;          // the load opens the retained-ST format list and clears the emission date
  bool OrdensNoCabecalho;       // the purchase-order text list sits in the header, shown for an NF-e only
  bool EntidadeAusenteEmCaixa;  // a missing issuer is a box and a silent stop, not an exception
  bool LeUfDestinatario;        // the load reads the company's state
  bool Adiantamentos;           // the supplier's advance titles are offered and deducted
  bool ModoSemAtendente;        // the form has the unattended multi-CT-e mode (ModoMultiCTe): no boxes
  // ---- DE-PARA lookup
  bool OrdemDoItem;                 // an NF-e item's xPed becomes a purchase-order row
  bool ReducaoDoDocumento;          // the NF-e ICMS reader gives the base reductions
  bool LeituraPrimeiraGeracao;      // the ICMS readers take the NF-e 2.00 / CT-e 1.04 rows where they part
  bool HistoricoIpi;                // an NF-e item without IPI takes the last entry's situation
  bool PisCofinsPadraoEmpresa;      // the learned PIS/COFINS situation is the company's, with its default rates
  bool IpiNoLiquido;                // the item's IPI is added to its net value and PIS base
  bool FreteNoLiquido;              // the item's freight is added to its net value (after its IPI)
  bool RetidoSt;                    // the retained-ICMS-ST columns are read and written
  bool LinhaPorComponente;          // a CT-e gives one row per vPrest/Comp
  bool ParametroCteAntesDasRegras;  // a CT-e parameter row's situations go in before the rules overwrite them
  // ---- save
  bool RecusaEmCaixa;      // refusals are shown in a box and stop silently (else raised)
  bool VinculosCategoria;  // orders required, contract, cattle orders, bulletins, title supplier, closed references
  bool CfopQuatroDigitos;  // an own CFOP shorter than 4 characters is refused
  bool DistribuicaoMultiCteEFrete;   // the multi-CT-e and freight distributions pre-fill the cost rows
  bool TitulosEmUnidades;            // the titles total is compared in whole units (else cents)
  bool ValoresPorEspecie;            // products or service value by the document kind (else by the category)
  bool QuantidadeTambemEmDevolucao;  // the missing-quantity check also runs for returns
  bool ConversaoAprendida;           // units as held: any unit of entry is accepted and a missing conversion
                                     // learned (else refused, in upper case)
  bool ItemComoAgrupado;             // quantities as grouped, the ICMS situation written, no IPI in the total
  bool CobrancaComParametros;        // the payables company falls back to the financial parameters
  bool CreditoPelaCategoria;         // an item credits ICMS and IPI as its category says (else by its situations)
  bool SituacaoIcmsNoItem;           // SITUACAO_TRIBUTARIA_ICMS takes the own ICMS situation (grouped items do too)
  // ---- item grid
  bool RegraCfopEmTodaLinha;           // the CFOP digit rule offers the entry CFOPs of a CT-e row too
  bool FocoNaGradeAoIncluir;           // adding a title or a distribution row gives its grid the focus
  bool ListaMaterialComCodigoProduto;  // the material list without orders shows (and searches) the product code
};
