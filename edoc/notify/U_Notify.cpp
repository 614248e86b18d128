#include "edoc/notify/U_Notify.h"

#include "core/config_routines.h"
#include "core/session_routines.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

bool TEntidade::adicionarTag(std::unique_ptr<TTag> tag) {
  ListaTags.push_back(std::move(tag));
  return false;
}

bool TEntidade::adicionarTag(const Variant& variavel, const Variant& valor) {
  auto tag = std::make_unique<TTag>();
  tag->variavel = variavel;
  tag->valor = valor;
  return adicionarTag(std::move(tag));
}

TTag* TEntidade::Tag(const std::string& variavel) const {
  for (const auto& t : ListaTags)
    if (t->variavel.AsString() == variavel) return t.get();
  return nullptr;
}

std::int64_t TF_Notify::TamanhoArquivoBytes(const std::string& arquivo) {
  std::error_code erro;
  const auto tamanho = std::filesystem::file_size(arquivo, erro);
  return erro ? -1 : static_cast<std::int64_t>(tamanho);
}

std::string TF_Notify::getTamanhoArquivoFormatado(const std::string& Caminho) {
  const auto tamanho = static_cast<std::int32_t>(TamanhoArquivoBytes(Caminho));
  if (tamanho > 1073741824) return FormatFloat("#.## Gb", tamanho / 1073741824.0);
  if (tamanho > 1048576) return FormatFloat("#.## Mb", tamanho / 1048576.0);
  if (tamanho <= 1024) return FormatFloat("#.## bytes", tamanho);
  return FormatFloat("#.## Kb", tamanho / 1024.0);
}

std::string TF_Notify::SubstituiVariavelMensagem(const std::vector<std::unique_ptr<TTag>>& ListaTags,
                                                 const std::string& mensagemOriginal) {
  std::string texto = mensagemOriginal;
  for (const auto& tag : ListaTags) {
    const std::string variavel = tag->variavel.AsString();
    if (variavel.empty()) continue;
    const std::string valor = tag->valor.IsNull() ? std::string() : tag->valor.AsString();
    const std::string procura = UpperCase(variavel);
    std::string resultado;
    size_t inicio = 0;
    for (;;) {
      const size_t achado = UpperCase(texto.substr(inicio)).find(procura);
      if (achado == std::string::npos) break;
      resultado += texto.substr(inicio, achado) + valor;
      inicio += achado + variavel.size();
    }
    texto = resultado + texto.substr(inicio);
  }
  return texto;
}

namespace {

// Line breaks and other control characters would start a header line of their own in the
// e-mail built from the row (a "Bcc:" of anyone's choosing): an address or a sender holding one
// is refused; the line breaks a clerk types between the addresses of a list are dropped, and a
// subject keeps none of them, whatever its tags brought. Unicode's line and paragraph
// separators (U+2028, U+2029) and its next-line character (U+0085) break a line in some mail
// readers too: any field holding one is refused, named.
bool TemSeparadorUnicode(std::string_view texto) {
  return texto.find("\xE2\x80\xA8") != std::string_view::npos || texto.find("\xE2\x80\xA9") != std::string_view::npos ||
         texto.find("\xC2\x85") != std::string_view::npos;
}

bool TemControle(std::string_view texto) {
  return TemSeparadorUnicode(texto) || std::any_of(texto.begin(), texto.end(), [](char c) {
           const auto b = static_cast<unsigned char>(c);
           return b < 0x20 || b == 0x7F;
         });
}

// Characters of a UTF-8 text, as the queue's columns count them.
std::size_t Caracteres(std::string_view texto) {
  return static_cast<std::size_t>(
      std::count_if(texto.begin(), texto.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The queue's column sizes: a longer text is refused naming its field, before the database
// refuses it without a name.
void ConfereTamanho(const std::string& campo, std::string_view texto, std::size_t maximo) {
  if (Caracteres(texto) > maximo) throw Exception(campo + " com mais de " + std::to_string(maximo) + " caracteres");
}

std::string SemControles(std::string texto, bool trocaPorEspaco) {
  std::string limpo;
  for (char c : texto)
    if (!TemControle(std::string_view(&c, 1)))
      limpo += c;
    else if (trocaPorEspaco)
      limpo += ' ';
  return limpo;
}

}  // namespace

bool TF_Notify::notificar(const std::vector<TNotificacoes*>& pListaNotificacoes) {
  TDatabase* base = TDatabase::FindDatabase(qryInserirNotificacoes.DatabaseName);
  bool resultado = false;
  for (TNotificacoes* n : pListaNotificacoes) {
    // The row and its attachments go together: a failing attachment takes the row back, so
    // no e-mail leaves without the file its text names.
    bool noAnexo = false;
    try {
      if (!base) throw Exception("Base de dados " + qryInserirNotificacoes.DatabaseName + " não encontrada");
      NaTransacao(*base, [&] {
        ComSavepoint(*base, [&] {
          const double id = ProximaSequencia("NORVA.SQ_NOTIFICACAO");
          std::vector<TAnexo*> anexos;
          std::string nomes;
          for (const auto& a : n->ListaAnexos) {
            const bool todos =
                a->idEntidade.IsNull() || Trim(a->idEntidade.AsString()).empty() || a->idEntidade.AsString() == "0";
            if (!todos && a->idEntidade.AsString() != n->Entidade->idEntidade.AsString()) continue;
            anexos.push_back(a.get());
            nomes += (nomes.empty() ? "" : "; ") + a->nomeArquivo.AsString();
          }
          if (TTag* lista = n->Entidade->Tag("<LISTA_ANEXO>")) lista->valor = Variant(nomes);
          if (TemControle(n->remetente.AsString())) throw Exception("Remetente com caracteres de controle");
          // A NUL would join two addresses into one where the line breaks between them are dropped.
          const std::string destinatario = n->destinatario.IsNull() ? std::string() : n->destinatario.AsString();
          if (destinatario.find('\0') != std::string::npos || TemSeparadorUnicode(destinatario))
            throw Exception("Destinatário com caracteres de controle");
          const std::string assunto =
              SemControles(SubstituiVariavelMensagem(n->Entidade->ListaTags, n->assunto.AsString()), true);
          if (TemSeparadorUnicode(assunto)) throw Exception("Assunto com caracteres de controle");
          ConfereTamanho("Remetente", n->remetente.IsNull() ? std::string() : n->remetente.AsString(), 200);
          ConfereTamanho("Destinatário", SemControles(destinatario, false), 2000);
          ConfereTamanho("Assunto", assunto, 500);
          TQuery& q = qryInserirNotificacoes;
          q.ParamByName("ID_NOTIFICACAO").SetAsFloat(id);
          q.ParamByName("ID_PROCESSO_NOTIFICACAO").SetValue(n->idProcesso);
          q.ParamByName("USUARIO_CRIACAO").SetAsString(Trim(UsuarioBanco()));
          q.ParamByName("REMETENTE").SetValue(n->remetente);
          q.ParamByName("DESTINATARIO")
              .SetValue(n->destinatario.IsNull() ? n->destinatario
                                                 : Variant(SemControles(n->destinatario.AsString(), false)));
          q.ParamByName("MENSAGEM")
              .SetAsString(SubstituiVariavelMensagem(n->Entidade->ListaTags, n->mensagem.AsString()));
          q.ParamByName("ASSUNTO").SetAsString(assunto);
          q.ParamByName("TABELA").SetValue(n->tabela);
          q.ParamByName("CHAVE").SetAsString(n->chave.AsString());
          q.ParamByName("CODIGO_EMPRESA").SetValue(n->codigoEmpresa);
          q.ExecSQL();
          noAnexo = true;
          for (TAnexo* a : anexos) {
            std::ifstream arquivo(a->caminhoArquivo.AsString(), std::ios::binary);
            if (!arquivo) throw Exception("Não foi possível ler o arquivo " + a->caminhoArquivo.AsString());
            std::ostringstream bytes;
            bytes << arquivo.rdbuf();
            if (arquivo.bad()) throw Exception("Não foi possível ler o arquivo " + a->caminhoArquivo.AsString());
            TQuery& anexo = qryInserirAnexoNotificacao;
            anexo.ParamByName("ID_NOTIFICACAO").SetAsFloat(id);
            anexo.ParamByName("ANEXO").SetAsBlob(bytes.str());
            anexo.ParamByName("NOME_ARQUIVO").SetValue(a->nomeArquivo);
            anexo.ExecSQL();
          }
        });
      });
      resultado = true;
    } catch (const Exception& e) {
      resultado = false;
      MessageDlg(
          std::string(noAnexo ? "Erro ao gerar Anexo Notificação. Erro: " : "Erro ao gerar Notificação. Erro: ") +
              e.what(),
          mtError, {mbOK});
    }
  }
  return resultado;
}

bool TF_Notify::emailValido(const std::string& email) {
  if (email.size() < 8 || TemControle(email)) return false;
  const size_t arroba = email.find('@');
  if (arroba == std::string::npos || email.find('@', arroba + 1) != std::string::npos) return false;
  if (email.find('.') == std::string::npos) return false;
  if (email.front() == '.' || email.front() == '@' || email.back() == '.' || email.back() == '@') return false;
  if ((arroba > 0 && email[arroba - 1] == '.') || (arroba + 1 < email.size() && email[arroba + 1] == '.')) return false;
  static const std::string proibidos = "àâêôûãõáéíóúçüñýÀÂÊÔÛÃÕÁÉÍÓÚÇÜÑÝ*;:/\\|#$%&*§!()][{}<>˜ˆ´ªº+¹²³";
  for (size_t i = 0; i < email.size(); ++i) {
    // Compare whole characters: a multi-byte letter of the list matches as a unit.
    size_t tamanho = 1;
    const unsigned char c = email[i];
    if (c >= 0xF0)
      tamanho = 4;
    else if (c >= 0xE0)
      tamanho = 3;
    else if (c >= 0xC0)
      tamanho = 2;
    if (proibidos.find(email.substr(i, tamanho)) != std::string::npos) return false;
    i += tamanho - 1;
  }
  return true;
}

bool TF_Notify::validarListaDeEmail(const std::vector<TNotificacoes*>& pListaNotificacoes) {
  for (TNotificacoes* n : pListaNotificacoes) {
    const std::string quem = n->chave.AsString() + " - " + n->nome.AsString() + "!";
    const auto aviso = [&](const std::string& texto) {
      MessageDlg(texto + quem, mtWarning, {mbOK});
      return false;
    };
    if (Trim(n->mensagem.AsString()).empty()) return aviso("É Necessário Informar uma Mensagem para a Entidade: ");
    if (Trim(n->remetente.AsString()).empty()) return aviso("É Necessário Informar o Remetente para a Entidade: ");
    if (Trim(n->assunto.AsString()).empty()) return aviso("É Necessário Informar o Assunto para a Entidade: ");
    if (TemControle(n->remetente.AsString())) return aviso("Remetente com caracteres de controle para a Entidade: ");
    if (TemControle(n->assunto.AsString())) return aviso("Assunto com caracteres de controle para a Entidade: ");
    const std::string destinatarios = Trim(n->destinatario.AsString());
    if (destinatarios.empty()) return aviso("É Necessário informar o Email para a Entidade: ");
    size_t inicio = 0;
    for (;;) {
      const size_t fim = destinatarios.find(';', inicio);
      if (!emailValido(Trim(destinatarios.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio))))
        return aviso("Email Inválido para a Entidade: ");
      if (fim == std::string::npos) break;
      inicio = fim + 1;
    }
  }
  return true;
}
