#pragma once
// The Nuvestra note form: goods and services in two areas of the page, as many pages as the
// note needs with both areas' sums carried, the services total and the ISS amount; shown in
// the preview.
class TComponent;
class TRDprint;

void imprime_nota_entrada_nuvestra(TComponent* Owner, TRDprint* Impressora, double Nota);
