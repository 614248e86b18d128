// Test-build probe of the payment-modality form: the payable list unshown on a demo note's
// titles, and the modality form on the demo Bradesco slip of the first title, reached through
// the registry as the payable detail form reaches it. The title's modality rows are held here
// until the payable detail form publishes its own.
#include "modules/common/module_life.h"
#include "modules/common/sonda.h"

#include "banking/U_Banco.h"
#include "banking/U_EdocImpressaoBoleto.h"
#include "core/call_registry.h"
#include "core/clausula_in.h"
#include "core/session_routines.h"
#include "core/titulo_pagar_modalidade.h"
#include "framework/C_DetailGrid2.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/modalidade_consulta.h"
#include "platform/ui/application.h"

namespace {

class ModalidadesDoTitulo : public TForm, public ITituloPagarDetalheFontes {
public:
  TUpdateSQL Upd_Titulo_Modalidade{"Upd_Titulo_Modalidade"};
  TQuery Q_Titulo_Modalidade{"Q_Titulo_Modalidade"};
  TDataSource DS_Titulo_Modalidade{"DS_Titulo_Modalidade", &Q_Titulo_Modalidade};
  TPublicaFormulario<ITituloPagarDetalheFontes> publicada{F_Titulo_Pagar_Detalhe_Fontes, this};

  explicit ModalidadesDoTitulo(TComponent* owner) : TForm(owner) {
    SetName("F_Titulo_Pagar_Detalhe_Modalidades");
    PreparaConsultaTituloModalidade(Q_Titulo_Modalidade, Upd_Titulo_Modalidade);
  }
  TQuery& ModalidadeQuery() override { return Q_Titulo_Modalidade; }
  TDataSource& ModalidadeFonte() override { return DS_Titulo_Modalidade; }
  bool NotaEntradaFechada() override { return false; }
};

}  // namespace

extern "C" RECV_EXPORT void RecvSonda_ModalidadePagamento(void*, bool) {
  ExecutaExportacao([] {
    ComponentPtr<TF_Titulo_Pagar> lista = MakeComponent<TF_Titulo_Pagar>(nullptr);
    TQuery& titulos = lista->Q_TituloPagar;
    titulos.ParamByName("CHAVE").SetAsFloat(40001);  // the demo note's titles
    titulos.ParamByName("EMPRESA").SetAsFloat(0);
    titulos.ParamByName("USUARIO").SetAsString(UsuarioBanco());
    for (const char* situacao : {"ABERTO", "LIQUIDADO", "VENCIDO"}) titulos.ParamByName(situacao).SetAsString("S");
    titulos.Open();
    if (!titulos.Locate("SEQUENCIAL_TITULO_PAGAR", Variant(40001.0))) return;
    ComponentPtr<ModalidadesDoTitulo> modalidades = MakeComponent<ModalidadesDoTitulo>(nullptr);
    TQuery& q = modalidades->Q_Titulo_Modalidade;
    q.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetAsFloat(40001);
    q.Open();
    auto* form = dynamic_cast<TF_DetailGrid2*>(
        CriaEntrada("TF_Titulo_Pagar_Detalhe_Modalidade", {.Owner = modalidades.get(), .Modal = true}));
    if (form && q.Locate("ID_TITULO_PAGAR_MODALIDADE", Variant(5002.0))) form->AlteraRegistro(q);
  });
}

// The bank register over the demo banks, as "Cadastrar Bancos" opens it.
extern "C" RECV_EXPORT void RecvSonda_Bancos(void*, bool) {
  ExecutaExportacao([] {
    ComponentPtr<TF_Banco> bancos = MakeComponent<TF_Banco>(nullptr);
    bancos->ShowModal();
  });
}

// A slip run over the demo notes, as the document manager's documents button starts it: the
// merged slips are opened.
extern "C" RECV_EXPORT void RecvSonda_Boletos(void*, bool) {
  ExecutaExportacao([] {
    LimpaClausulaIn(9);
    for (double nota : {51001.0, 51002.0}) InsereClausulaIn(9, Variant(nota));
    ComponentPtr<TF_eDocImpressaoBoleto> boletos = MakeComponent<TF_eDocImpressaoBoleto>(nullptr);
    boletos->Empresa = 1;
    boletos->GerenciarGeracaoBoleto(opVisualizar, true, false);
    LimpaClausulaIn(9);
  });
}
