#pragma once
// The correction letters of one authorised NF-e (F_CartaCorrecaoEletronica): its header, the
// letters the authority registered (NORVA_NFE.NOTA_FISCAL_CCE) and the commands that send a
// new letter through the document server (the company's EDOC connection; the password travels
// only in the request's Cookie line), e-mail its XML again, preview and print it. The
// goods-receipt list creates the form per command, calls gerenciarCCE and releases it.
#include "framework/C_EntryGrid5.h"

#include "core/mascara_documento.h"
#include "core/servidor_edoc.h"
#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/containers.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/graphics.h"
#include "platform/ui/labels.h"

#include <optional>
#include <string>

class TF_CartaCorrecaoEletronicaDetalhe;

// The letter unit's module-wide state: the status code of the last send ("135" once a letter
// was registered), the server's situation of the last reply, the motive of the last
// consultation, the protocol of the last registered letter and whether the last e-mail run
// reached every address.
struct TEstadoCartaCorrecao {
  std::string cStat;
  std::string Situacao;
  std::string Motivo;
  std::string Protocolo;
  bool EmailEnviado = false;
};
TEstadoCartaCorrecao& EstadoCartaCorrecao();

class TF_CartaCorrecaoEletronica : public TF_EntryGrid5 {
public:
  TQuery Q_NFe{"Q_NFe"};
  TDataSource DS_NFe{"DS_NFe", &Q_NFe};
  TMascarasDocumento MascarasNFe{&DS_NFe, {"CNPJ_CPF_DEST"}};
  TUpdateSQL Upd_MainTable{"Upd_MainTable"};
  TQuery Q_MainTable{"MainTable"};
  TDataSource DS_CartaCorrecao{"DS_CartaCorrecao", &Q_MainTable};
  TQuery Q_Parametros{"Q_Parametros"};
  TQuery Q_DadosEmail{"Q_DadosEmail"};
  TQuery Q_UsuarioPreferencias{"Q_UsuarioPreferencias"};
  TQuery Q_buscaEvento{"Q_buscaEvento"};

  TPanel* Panel1;
  TLabel *lblIdNotaFiscal, *lblTipoNota, *lblSerie, *lblNumeroDocumento, *lblChaveAcesso, *lblDataEmissao,
      *lblDataSaidaEntrada, *lblCodigoEntidade, *lblCnpjCpfDest, *lblNomeDest, *lblValorTotal;
  TDBEdit *DBEdit1, *DBEdit2, *DBEdit3, *DBEdit4, *DBEdit5, *DBEdit6, *DBEdit7, *DBEdit8, *DBEdit9, *DBEdit10,
      *DBEdit11;
  TDBGrid* cxGrid1;
  TSpeedButton* B_Pesquisa_Principal;  // "&Reenviar Email"
  TSpeedButton* B_Filtro;              // "Pre&view"
  TMenuItem* ReenviarEmail1;
  TMenuItem* Preview1;
  TF_CartaCorrecaoEletronicaDetalhe* F_CartaCorrecaoEletronicaDetalhe = nullptr;

  short idEvento = 0;                     // the sequence number of the next letter
  std::string ServerURL;                  // "http://" host ":" port of the company's document server
  std::optional<TServidorEDoc> Servidor;  // the company's document server
  std::string Delimitador;

  explicit TF_CartaCorrecaoEletronica(TComponent* AOwner);

  // Shows the letters of the NF-e modally; qtdeCCe receives how many it has, when it opens
  // and again when it closes. Raises EAbort after the refusal of an NF-e that is not
  // authorised (the list is not shown).
  void gerenciarCCE(int id_nota_fiscal, int& qtdeCCe);
  // The send of the text typed in the entry dialog: shows its own errors, never raises.
  void enviarCCE(TObject* Sender);
  // E-mails the current letter's XML to the recipient's invoice addresses; raises on failure.
  void EnviarXMLCCeDestinatario(bool reenviandoEmail);
  std::string getcStat() const;
  bool getcStatusEmail() const;
  void setaLabelsNotaEntradaSaida(short tipoDocumento);
  void validaException(const std::string& retorno);
  void validaRetorno(const std::string& retorno, const std::string& tipo);
  void consultarNFeManagerEdoc();
  void setarParametrosCookie();
  void exibirLog(const std::string& texto, TColor cor);
  void Atualiza_Tela();

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void B_NovoClick(TObject* Sender) override;
  void B_Pesquisa_PrincipalClick(TObject* Sender);
  void B_FiltroClick(TObject* Sender);
  void B_PrintClick(TObject* Sender);
  void cxGrid1DrawColumnCell(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column, TGridDrawState State);
  void MainTableBeforeInsert(TDataSet& DataSet);
  void MainTableBeforeDelete(TDataSet& DataSet);

  // The PDF of the current letter fetched from the address the server gives, into the user's
  // temporary folder as the access key plus ".pdf"; the file written.
  std::string BaixaPdfCCe();

private:
  // The letters of the NF-e again, on the letter `chave` when it is there.
  void ReabreLista(const Variant& chave);
  // The highest stored sequence number (Q_buscaEvento less one).
  int MaiorEventoGravado();
  int idNotaFiscal_ = 0;
  int rejeitadoDuplicado_ = 0;  // the number the authority refused as a duplicate ("573")
};
