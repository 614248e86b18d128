// "Documentos" of the NF-e and load pages: the slips registered at the service in its modes, or,
// in the slip run's mode, the duplicates in the installation's layout, the slips of the
// selection's notes, the card voucher of its current note and the company's list of the
// selection; on the CT-e and MDF-e pages the trip-document print of the selected CT-e.
#include "edoc/U_eDoc.h"

#include "core/call_registry.h"
#include "core/clausula_in.h"
#include "core/config_routines.h"
#include "core/impressao_boleto_edoc.h"
#include "core/print_exports.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"
#include "platform/report/report.h"
#include "platform/ui/application.h"
#include "platform/ui/component.h"
#include "platform/ui/message_box.h"

#include <array>
#include <string_view>

namespace {

// The duplicate layouts of customers, printed by the module's own routines taking the form.
constexpr std::array<std::string_view, 3> kDuplicatasClientes = {"EX_EDOC_IMPRESSAO_DUPLICATA_QUINTELAR",
                                                                 "EX_EDOC_IMPRESSAO_DUPLICATA_LORTENZA",
                                                                 "EX_IMPRESSAO_DUPLICATA_QUINTELAR"};

}  // namespace

void TF_eDoc::btnDocumentosClick(TObject*) {
  // 1., 2.
  abrirParametrosPlugBoleto();
  const std::string modo = modoRemessaBoleto();
  Q_ParametrosPlugBoleto.Close();
  if (modo == "PM" || modo == "PA") {
    registrarBoletosPlugBoleto();
    return;
  }
  if (modo != "SM") return;
  // 3. The buttons come back however the run ends.
  habilitarBotoes(false, false);
  try {
    documentosFinanceiros();
  } catch (...) {
    for (int chave : {7, 8, 9}) LimpaClausulaIn(chave);
    habilitarBotoes(true, false);
    throw;
  }
  habilitarBotoes(true, false);
}

void TF_eDoc::documentosFinanceiros() {
  // 4.
  if (paginaCTeAtiva() || paginaMDFeAtiva()) {
    try {
      LimpaClausulaIn(16);
      TQuery* ctes = selecionarCTe();
      for (ctes->First(); !ctes->Eof(); ctes->Next()) InsereClausulaIn(16, ctes->FieldByName("ID_CTE").Value());
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception&) {
      // The trip documents print whatever could be listed.
    }
    ChamaEntrada("TF_eDocImpressaoDocumentos", {.Modal = true});
    geraNotaEntradaCartaFrete();
    return;
  }
  // 5.
  TQuery* selecao = selecionarNFe();
  LimpaClausulaIn(7);
  for (selecao->First(); !selecao->Eof(); selecao->Next())
    InsereClausulaIn(7, selecao->FieldByName("ID_NOTA_FISCAL").Value());
  TQuery& documentos = Q_Documentos_Financeiros;
  documentos.Close();
  documentos.Open();
  duplicataEscolhida = escolherDuplicata();
  // 6.
  LimpaClausulaIn(8);
  LimpaClausulaIn(9);
  bool duplicatas = false, boletos = false;
  for (documentos.First(); !documentos.Eof(); documentos.Next()) {
    const bool duplicata = Texto(documentos, "DUPLICATA") == "S";
    InsereClausulaIn(duplicata ? 8 : 9, documentos.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
    (duplicata ? duplicatas : boletos) = true;
  }
  // 7.
  documentos.First();
  const double empresa = documentos.IsEmpty() ? 0 : Num(documentos, "CODIGO_EMPRESA");
  {
    ComponentPtr<TForm> dialogo(
        CriaEntrada("TF_eDocImpressaoBoleto", {.Empresa = static_cast<int>(empresa), .Modal = false}));
    auto* run = dynamic_cast<IImpressaoBoletoEDoc*>(dialogo.get());
    if (!run) Recusa(std::string(MensagemFuncaoIndisponivel), {.Tipo = mtInformation});
    run->DefineEmpresa(empresa);
    run->DefineEnviaBoletoApenasSeNaoExistir(0);
    // 8.
    if (duplicatas) {
      const Variant valor = RetornaConfig("imprime_duplicata");
      const std::string layout = UpperCase(Trim(valor.IsNull() ? std::string() : valor.AsString()));
      if (layout == "PADRAO") {
        run->Duplicata().Close();
        run->Duplicata().Open();
        if (!run->Duplicata().IsEmpty()) {
          run->RelatorioDuplicata().DeviceType = TppDeviceType::Screen;
          run->RelatorioDuplicata().Print();
        }
      } else if (std::find(kDuplicatasClientes.begin(), kDuplicatasClientes.end(), layout) !=
                 kDuplicatasClientes.end()) {
        if (TRotinaImpressaoDialogo rotina = BuscaExportacaoImpressaoDialogo(layout))
          rotina(this);
        else
          Application->MessageBox("Não foi possível executar a impressão da(s) duplicata(s)!", Caption(),
                                  MB_OK | MB_ICONERROR);
      } else if (!layout.empty()) {
        Recusa("Layout de Duplicata (" + layout +
                   ") não homologado para o eDoc! Verifique os parametros de configuração do sistema.",
               {.Tipo = mtWarning});
      }
    }
    // 9.
    verificaSelecaoAutorizada(*selecao);
    // 10.
    if (boletos) {
      if (titulosReceberBaixados())
        MessageDlg(
            "Os Títulos a Receber estão baixados! Para reimprimir os boletos precisa ser feito direto no programa "
            "de Títulos a Receber.",
            mtWarning, {mbOK});
      else if (verificarHomologacaoBoletos())
        run->GerenciarGeracaoBoleto(opVisualizar, false, false);
    }
    // 11. The voucher of the selection's current note, its last row.
    if (!selecao->IsEmpty()) {
      selecao->Last();
      QVoucher.Close();
      QVoucher.ParamByName("ID_NOTAFISCAL").SetValue(selecao->FieldByName("ID_NOTA_FISCAL").Value());
      QVoucher.Open();
      if (!QVoucher.IsEmpty()) {
        ppVoucher.DeviceType = TppDeviceType::Screen;
        ppVoucher.Print();
      }
    }
    // 12. The keys emptied and the slip run released.
    for (int chave : {7, 8, 9}) LimpaClausulaIn(chave);
  }
  // 13. The company's list; whatever fails here is left unsaid.
  try {
    Q_Relatorio.Close();
    Q_Relatorio.Open();
    if (!Q_Relatorio.IsEmpty()) {
      ppRelatorio.DeviceType = TppDeviceType::Screen;
      ppRelatorio.Print();
    }
  } catch (const std::exception&) {}
}
