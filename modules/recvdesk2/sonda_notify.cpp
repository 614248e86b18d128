// Test-build probe of the notification composer over the demo rows: RecvSonda_Notify opens it
// for process 1 ("ENVIO DE BOLETOS") with three demo entities, the process's first text and a
// slip file attached (written to the temporary folder).
#include "modules/common/module_life.h"
#include "modules/common/sonda.h"

#include "edoc/notify/U_Notify.h"

#include "core/rotinas_tela.h"
#include "platform/db/field_values.h"
#include "platform/ui/application.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

extern "C" {
RECV_EXPORT void RecvSonda_Notify(void*, bool) {
  ExecutaExportacao([] {
    std::vector<std::unique_ptr<TEntidade>> entidades;
    std::vector<TEntidade*> lista;
    for (double id : {1001.0, 1002.0, 1006.0}) {
      auto entidade = std::make_unique<TEntidade>();
      entidade->idEntidade = Variant(id);
      entidade->adicionarTag(Variant(std::string("<LISTA_ANEXO>")), Variant(std::string()));
      lista.push_back(entidade.get());
      entidades.push_back(std::move(entidade));
    }
    const auto arquivo = std::filesystem::temp_directory_path() / "boleto_51001.pdf";
    std::ofstream(arquivo, std::ios::binary) << "%PDF-1.4\n" << std::string(2400, ' ') << "\n%%EOF\n";
    ComponentPtr<TF_Notify> form = MakeComponent<TF_Notify>(nullptr);
    form->gerenciarNotificacoes(1, "NORVA_FIN.TITULO_RECEBER", lista, 1, true);
    TAnexo anexo;
    anexo.nomeArquivo = Variant(arquivo.filename().string());
    anexo.caminhoArquivo = Variant(arquivo.string());
    anexo.tamanhoArquivo = Variant(TF_Notify::getTamanhoArquivoFormatado(arquivo.string()));
    form->adicionarAnexo(anexo, 0);
    auto texto = Consulta("SELECT ASSUNTO, MENSAGEM FROM NORVA.AUTO_TEXTO WHERE ID_AUTO_TEXTO = 51001");
    if (!texto->IsEmpty()) {
      form->edtAssunto->SetText(Texto(*texto, "ASSUNTO"));
      form->meMensagens->SetText(Texto(*texto, "MENSAGEM"));
    }
    form->ShowModal();
  });
}
}
