// The save ("&Importar"): the checks, then the note, its items, the learned mappings and the
// side writes in one transaction, then the hand-over to the goods-receipt screens.
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "xml_import/controles_suspensos.h"
#include "xml_import/documento_xml.h"
#include "xml_import/lidos_por_nome.h"

#include "core/call_registry.h"
#include "core/config_routines.h"
#include "core/icms_item.h"
#include "core/lookup_routines.h"
#include "core/module_query.h"
#include "core/nota_entrada_detalhe.h"
#include "core/nota_entrada_lista.h"
#include "core/number_routines.h"
#include "core/rotinas_tela.h"
#include "core/session_routines.h"
#include "core/text_routines.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "platform/base/rounding.h"
#include "platform/base/text.h"
#include "platform/db/batch.h"
#include "platform/db/copy_rows.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/db/pg_values.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"
#include "platform/xml/xml_values.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace {

// The note's amounts as the document writes them (held as the document's text on the form).
double NumTexto(const std::string& texto) { return texto.empty() ? 0 : ValorDocumento(texto); }
// A code or amount in a message, without trailing zeros: this save's messages only.
std::string Curto(double v) { return FormatFloat("0.##############", v); }
// Left-padded with "0" to three characters (a longer text stays as it is): the IPI and ICMS
// situations as the learned mappings key them, nowhere else.
std::string Tres(std::string t) {
  while (t.size() < 3) t = "0" + t;
  // So "49" gives "049" and an empty text gives "000", while "0102" comes back unchanged.
  return t;
}
// The grid's grouping column holds "true"/"false" as text: this grid's own column.
bool Agrupar(TMemoryData& t) { return LowerCase(t.FieldByName("AgruparMaterial").AsString()) == "true"; }

constexpr const char* kEstoqueMaterial =
    "SELECT 1 FROM NORVA_MAT.ESTOQUE WHERE CODIGO_ALMOXARIFADO = :A AND CODIGO_MATERIAL = :M";
// The columns the note and item rows write as Null when the form holds nothing.
Variant NuloSeVazio(const std::string& t) { return t.empty() ? Variant() : Variant(t); }
// Null stays Null instead of turning into 0, so the column can tell an amount nobody gave from a
// real zero.
Variant NumeroOuNulo(const TField& f) { return f.IsNull() ? Variant() : Variant(f.AsFloat()); }

// The refusals of the save that the clerk fixes on the form.
class ERecusa : public Exception {
public:
  using Exception::Exception;
};

}  // namespace

// An unknown category, a Null flag or any value other than 1 all answer false: the purchase order
// is demanded on an explicit 1 and on nothing else.
bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::categoriaExigeOrdemCompra(double Categoria) {
  auto q = Consulta(
      "SELECT OBRIGATORIO_ORDEM_COMPRA FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA"
      " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
      {{"C", Variant(Categoria)}});
  return !q->IsEmpty() && !q->Fields(0).IsNull() && q->Fields(0).AsInteger() == 1;
}

// A permitted pair returns true. A refused one ends in two ways: with nobody at the screen it
// throws, so the unattended import gets the text as an error; otherwise the box is shown and false
// comes back, which GravaItens turns into Abort. Both leave the save through the rollback in
// B_GravaClick.
bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::validaAlmoxarifadoMaterial(double Almoxarifado, double Material) {
  // The save reads every item's pair beforehand in one statement (estoquesLidos_).
  if (const auto lido = estoquesLidos_.find({Almoxarifado, Material}); lido != estoquesLidos_.end()) {
    // A pair found in the map with false goes straight to the refusal: the server has already been
    // asked and held no stock row for it. A pair absent from the map is queried here, so the
    // method also works outside GravaItens.
    if (lido->second) return true;
  } else if (!Consulta(kEstoqueMaterial, {{"A", Variant(Almoxarifado)}, {"M", Variant(Material)}})->IsEmpty()) {
    return true;
  }
  const std::string texto = "ATENÇÃO: O almoxarifado " + Curto(Almoxarifado) +
                            " não está permitido para o material/produto " + Curto(Material) +
                            "!\r\nVerifique no Cadastro de Materiais, aba Estoque, os almoxarifados permitidos.";
  if (SemAtendente()) throw Exception(texto);
  Application->MessageBox(texto, "Informação", MB_OK | MB_ICONINFORMATION);
  return false;
}

// The text is put in upper case before the lookup while the column is compared as stored, so "kg"
// finds the unit "KG". GravaItens calls this once for each different unit of the note, and the
// exception stops the whole save.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::validaUnidadeMedida(const std::string& unidade_medida) {
  auto q = Consulta("SELECT 1 FROM NORVA_MAT.UNIDADE_MEDIDA WHERE CODIGO_UNIDADE_MEDIDA = :U",
                    {{"U", Variant(UpperCase(unidade_medida))}});
  if (q->IsEmpty()) throw Exception("Unidade de Medida informada não existe! Por Favor verifique!");
}

// Runs in three stages. The form checks come first and write nothing; then GravaNota does all the
// writing under one transaction; then EntregaNota passes the committed note on. Gravada is raised
// between the last two, so trouble in the hand-over cannot lead to the same note being written
// twice.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::B_GravaClick(TObject* Sender) {
  if (Gravada) return;  // committed already: a second click writes nothing
  // S1.
  geraCustoMedio = false;
  // An empty or unreadable category becomes 0, which leaves SeqCategoriaEntrada as it was and is
  // refused a few lines below. Past that refusal SeqCategoriaEntrada holds the category typed on
  // the form, the one the note row is written with.
  const double categoria = TextoParaValor(edt_CategoriaEntrada->Text(), 0);
  if (categoria != 0) SeqCategoriaEntrada = Variant(categoria);
  // S2.
  const TDateTime hoje = Date();
  // The checks that follow count on Recusa not returning: the ATIVA test, for example, reads a row
  // that the IsEmpty test just before it has to guarantee.
  auto recusa = [this](TWinControl* foco, const std::string& texto) { Recusa(texto, ".:: Informação ::.", foco); };
  if (Trim(edt_Data->Text()).empty() || edt_Data->Date() == 0)
    recusa(edt_Data, Variacao.RecusaEmCaixa ? " - Operação não realizada! Data Entrada deve ser informada"
                                            : " - Operação não realizada! Data Entrada deve ser informada.");
  // The time of day is dropped before comparing, because Date() is midnight: an entry stamped
  // today at 14:30 would otherwise count as later than today and be refused.
  if (std::floor(edt_Data->Date()) > hoje)
    recusa(edt_Data, " - Operação não realizada! Data Entrada não pode ser superior a data atual.");
  if (edt_DataEmi->Date() == 0 || std::floor(edt_DataEmi->Date()) > hoje)
    recusa(edt_DataEmi,
           " - Operação não realizada! Data Emissão não pode ser superior a data atual ou Data Emissão "
           "não informada.");
  if (categoria == 0)
    recusa(edt_CategoriaEntrada, " - Operação não realizada! Categoria de Entrada deve ser informada.");
  // The category the note will carry: the goods-receipt screens refuse an inactive one or one
  // the user may not use, so the import refuses it here, before anything is written, rather
  // than leave a note the detail form cannot close.
  {
    // ATIVA reads a Null as 0, so a category without the flag counts as inactive. PERMITIDA is 1
    // when the category does not use user permissions, or when it does and a row names the
    // connected database user; the name is compared in upper case.
    auto c = Consulta(
        "SELECT COALESCE(C.ATIVA, 0) ATIVA,\n"
        "       CASE WHEN COALESCE(C.UTILIZA_PERMISSAO_USUARIO, 0) = 0 OR EXISTS\n"
        "         (SELECT 1 FROM NORVA_MAT.CATEGORIA_ENTRADA_USUARIO U\n"
        "           WHERE U.SEQUENCIAL_CATEGORIA_ENTRADA = C.SEQUENCIAL_CATEGORIA_ENTRADA\n"
        "             AND UPPER(U.USERNAME) = USER) THEN 1 ELSE 0 END PERMITIDA\n"
        "  FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA C WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA = :C",
        {{"C", Variant(categoria)}});
    if (c->IsEmpty()) recusa(edt_CategoriaEntrada, " - Operação não realizada! Categoria de entrada não cadastrada.");
    if (c->FieldByName("ATIVA").AsInteger() != 1)
      recusa(edt_CategoriaEntrada, " - Operação não realizada! A Categoria de Entrada " + Curto(categoria) +
                                       " está inativa. Por favor, verifique!");
    if (c->FieldByName("PERMITIDA").AsInteger() != 1)
      recusa(edt_CategoriaEntrada,
             " - Operação não realizada! Usuário não possui permissão para a Categoria "
             "escolhida! Por favor, verifique!");
  }
  // Called before the transaction starts because it may show a question or a message box: a clerk
  // who takes minutes to answer holds no locks of this save meanwhile.
  VerificaVinculos();

  // S6 to S24: one transaction; a failure takes back what the attempt added to the
  // distribution as well.
  TDatabase& db = BaseModulo();
  // Whoever opened the transaction commits it: when a caller already has one running, this method
  // neither starts nor commits, and the note becomes permanent with the caller's own commit.
  const bool propria = !db.InTransaction();
  if (propria) db.StartTransaction();
  // What the clerk's distribution holds (all materials): a failed attempt keeps exactly that.
  if (RxMDistribuicaoCusto.Active()) {
    // A row still being edited is posted and the filter is lifted before counting, so that
    // RecordCount below covers the shares of all materials and not just the ones on view.
    if (Editando(RxMDistribuicaoCusto)) RxMDistribuicaoCusto.Post();
    RxMDistribuicaoCusto.SetFiltered(false);
  }
  // The count is the undo mark for the in-memory shares, which a database rollback does not touch.
  // With 3 rows here and 2 added by the apportioning steps, a failure deletes the last row until 3
  // are left. This depends on the added rows standing at the end of the table.
  const int linhasDistribuicao = RxMDistribuicaoCusto.Active() ? RxMDistribuicaoCusto.RecordCount() : 0;
  double chaveNota = 0;
  parametroCteAprendido_ = false;
  try {
    {
      // The braces set its life: its destructor runs as soon as GravaNota ends, before the commit
      // on success and before the handler below on failure.
      TControlesSuspensos suspensos(RxMemoryData);
      GravaNota(chaveNota);
    }
    // S24.
    ImportadoComInconsistencia = false;
    // Set before the commit and left set for the hand-over, together with
    // ImportadoComInconsistencia, which starts false here and is raised in EntregaNota when the
    // close step stops.
    NotaImportadaXML = true;
    if (propria && db.InTransaction()) db.Commit();
    // Raised after the commit, so a save that fails leaves the module flag down and the next CT-e
    // may still teach its parameter row.
    if (parametroCteAprendido_) ParametroCteDaUnidade() = true;
  } catch (const std::exception& e) {
    EscondeProgresso();
    // Not tied to `propria`: a transaction that belongs to a caller is rolled back as well, so the
    // caller cannot go on and commit half a note.
    if (db.InTransaction()) db.Rollback();
    if (RxMDistribuicaoCusto.Active()) {
      // An edit cut short by the failure is cancelled first, and the filter is lifted so that
      // RecordCount is measured the same way as when linhasDistribuicao was taken.
      if (Editando(RxMDistribuicaoCusto)) RxMDistribuicaoCusto.Cancel();
      RxMDistribuicaoCusto.SetFiltered(false);
      while (RxMDistribuicaoCusto.RecordCount() > linhasDistribuicao) {
        RxMDistribuicaoCusto.Last();
        RxMDistribuicaoCusto.Delete();
      }
    }
    // Has to leave by exception. If it returned, control would fall through to Gravada and
    // EntregaNota with a note that was rolled back.
    FalhaGravacao(e);
  }
  // Once written the note is never saved again from this form.
  Gravada = true;
  // Stands outside the try on purpose: the note is committed by now, so a failure in the
  // goods-receipt screens must neither roll back nor trim the distribution.
  EntregaNota(Sender, chaveNota);
}

// Hands out a reference, so one accessor serves both sides: gravaParametrosCte reads the flag
// through it and B_GravaClick sets it after the commit.
bool& TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ParametroCteDaUnidade() { return ParametroCteGravado; }

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::FalhaGravacao(const std::exception& Falha) {
  throw Exception(TextoFalhaGravacao(Falha.what()));
}

// For note 123 and the message "sem itens" the text is "Erro ao importar nota 123 - sem itens".
std::string TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::TextoFalhaGravacao(const std::string& Mensagem) {
  return "Erro ao importar nota " + NumeroNota + " - " + Mensagem;
}

// Checks what the category demands beside the items: purchase order, contract, livestock order,
// police report, then the supplier of the titles and the documents a CT-e refers to. The first
// failure leaves by exception. The first four read flags and lists already held on the form, and
// the last one asks the database about each document.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::VerificaVinculos() {
  const double categoria = TextoParaValor(edt_CategoriaEntrada->Text(), 0);
  // S3.
  if (gbOrdemCompra->Visible() && categoriaExigeOrdemCompra(categoria) && RxMemoryOrdemCompra.IsEmpty())
    throw Exception(
        " - Operação não realizada! Ordem de Compra deve ser preenchida, pois na Categoria Informada é "
        "Obrigatório.");
  // A contract text that is not a whole number reads as 0 and is refused like an empty one. The
  // due date is compared by day: an instalment due on the day of entry passes, one due the day
  // before does not.
  if (contrato_despesa == 1) {
    if (StrToIntDef(Trim(edtContrato->Text()), 0) == 0)
      throw Exception(
          " - Operação não realizada! Contrato de Despesa deve ser preenchido, pois na Categoria Informada "
          "é Obrigatório.");
    if (std::floor(edtDataVencimento->Date()) < std::floor(edt_Data->Date()))
      throw Exception(
          " - Operação não realizada! A data de entrada da nota não pode ser maior que a data de "
          "vencimento da parcela do título do contrato!");
  }
  if (ordem_compra_animais == 1 && RxMemoryOcAnimais.IsEmpty())
    throw Exception(
        " - Operação não realizada! Uma Ordem de Compra de Animais deve ser informada, pois na Categoria "
        "Informada é Obrigatório.");
  if (solicita_boletim_ocorrencia == 1 && RxMemoryBO.IsEmpty())
    throw Exception(
        " - Operação não realizada! Um Boletim de Ocorrência deve ser informado, pois na Categoria "
        "Informada é Obrigatório.");
  // S4.
  if (RxMTitulos.Active() && !RxMTitulos.IsEmpty() && Num(RxMTitulos.FieldByName("Fornecedor")) != codFornecNf) {
    // Anything but an explicit Yes stops the save, closing the question included. The supplier
    // compared is the one on the first title the cursor stands on, against codFornecNf.
    if (MessageDlg("O Fornecedor informado no Título a Pagar é diferente do Fornecedor da Nota de Entrada.\r"
                   "Deseja realmente importar a nota, sendo o fornecedor do título diferente do fornecedor da nota?",
                   mtConfirmation, {mbYes, mbNo}) != mrYes)
      throw Exception(" - Operação não realizada!");
  }
  // S5.
  if (TipoDocumento() == "CTe" && RxMemoryDocRelacionados.Active()) {
    // Each document has to exist as an entry note of this company and be in situation "F". The
    // loop stops at the first that fails, so the clerk sees one message per attempt even when
    // several documents are pending.
    for (RxMemoryDocRelacionados.First(); !RxMemoryDocRelacionados.Eof(); RxMemoryDocRelacionados.Next()) {
      const std::string chave = RxMemoryDocRelacionados.FieldByName("chaveacesso").AsString();
      // The query is closed before its parameters change, so that each pass runs it again with its
      // own key instead of showing the result of the previous document.
      Q_BuscaNotaEntrada.Close();
      Q_BuscaNotaEntrada.ParamByName("CODIGO_EMPRESA").SetAsFloat(CodigoEmpresa);
      Q_BuscaNotaEntrada.ParamByName("CHAVE_ACESSO_NFE").SetAsString(chave);
      Q_BuscaNotaEntrada.Open();
      std::string texto;
      if (Q_BuscaNotaEntrada.IsEmpty())
        texto =
            "Atenção! Não foi encontrada a Nota de Entrada correspondente a Nota informada em \"Documentos "
            "Referenciados\"!\rChave de acesso: " +
            chave + "\rÉ necessário fazer a entrada dessa nota primeiro.";
      else if (Q_BuscaNotaEntrada.FieldByName("SITUACAO").AsString() != "F")
        texto =
            "Atenção! A Nota de Entrada correspondente a Nota informada em \"Documentos Referenciados\" não está "
            "\"FECHADA\"!\rChave de acesso: " +
            chave + "\rÉ necessário fechar essa nota primeiro.";
      if (!texto.empty()) {
        // Not the kit's Recusa: this box shows in the unattended multi import too.
        Application->MessageBox(texto, "Erro", MB_OK | MB_ICONERROR);
        // The box has already told the clerk why, so the save leaves with the silent abort rather
        // than with a second message.
        Abort();
      }
    }
  }
}

// Does nothing in the unattended import, and since the panel then stays hidden AvancaProgresso
// returns at once too. The panel is centred each time it is shown because the form may have been
// resized.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::MostraProgresso(int Total) {
  if (SemAtendente()) return;
  pbGerandoNota->SetMin(0);
  // The maximum is kept at 1 or more: with an empty range the percentage test in AvancaProgresso
  // would hold at every step and repaint every time.
  pbGerandoNota->SetMax(Total > 0 ? Total : 1);
  pbGerandoNota->SetPosition(0);
  pnlGerandoNota->SetLeft((Width() - pnlGerandoNota->Width()) / 2);
  pnlGerandoNota->SetTop((Height() - pnlGerandoNota->Height()) / 2);
  pnlGerandoNota->SetVisible(true);
  progressoPintado_ = 0;
  progressoQuando_ = std::chrono::steady_clock::now();
  Application->ProcessMessages();
}

// Moves the bar one step but lets the screen repaint only when 1% of the range has gone by or 100
// ms have passed. With a range of 400 the fourth step gives 4 * 100 >= 400 and repaints; the three
// before it do so only if they were slow. ProcessMessages at each row would cost more than the row
// itself.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AvancaProgresso() {
  if (SemAtendente() || !pnlGerandoNota->Visible()) return;
  pbGerandoNota->StepBy(1);
  const int faixa = pbGerandoNota->Max() - pbGerandoNota->Min();
  const auto agora = std::chrono::steady_clock::now();
  if ((pbGerandoNota->Position() - progressoPintado_) * 100 >= faixa ||
      agora - progressoQuando_ >= std::chrono::milliseconds(100)) {
    progressoPintado_ = pbGerandoNota->Position();
    progressoQuando_ = agora;
    Application->ProcessMessages();
  }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::EscondeProgresso() { pnlGerandoNota->SetVisible(false); }

// The document's access key as the note stores it (the digits after "NFe" or "CTe").
std::string TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ChaveGravacao() const {
  // The loop strips "NFe" wherever it occurs, so an Id of "NFe" plus 44 digits is stored as the 44
  // digits. A CT-e key was already passed through ChaveCTe when the header was read. The duplicate
  // check and the insert both take the key from here, so they compare the same text.
  std::string chave = ChaveAcessoNFe;
  for (auto p = chave.find("NFe"); p != std::string::npos; p = chave.find("NFe")) chave.erase(p, 3);
  return chave;
}

// One note per access key and company among the notes not cancelled, whichever screen
// opened the import: saves of one key wait for each other here (the lock lasts to the end
// of the transaction), so the second sees the first's note; the unique index of the notes
// is the last guard.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::VerificaChaveDuplicada() {
  const std::string chave = ChaveGravacao();
  // A document without a key takes no lock and is not compared; its key goes to the note as Null.
  if (chave.empty()) return;
  // The lock has to come before the read: taken the other way round, two saves could both find
  // nothing and both go on. It is keyed by company and access key, so saves of other documents
  // pass freely, apart from a rare hash collision that merely makes one wait for the other.
  Consulta("SELECT PG_ADVISORY_XACT_LOCK(HASHTEXT('NOTA_ENTRADA|' || :E || '|' || :K)) FROM DUAL",
           {{"E", Variant(FormatFloat("0", CodigoEmpresa))}, {"K", Variant(chave)}});
  RecusaChaveDuplicada();
}

// Called twice in a save: after the lock, and again when the insert hits a unique index. It
// returns quietly when no live note has the key, which lets the second caller pass on the original
// error. A note whose situation is Null counts as not cancelled, and the oldest match is the one
// named.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RecusaChaveDuplicada() {
  auto q = Consulta(
      "SELECT NOTA_ENTRADA, DATA_ENTRADA FROM NORVA_MAT.NOTA_ENTRADA\n"
      " WHERE CODIGO_EMPRESA = :E AND CHAVE_ACESSO_NFE = :K AND COALESCE(SITUACAO, ' ') <> 'C'\n"
      " ORDER BY SEQUENCIAL_NOTA_ENTRADA",
      {{"E", Variant(CodigoEmpresa)}, {"K", Variant(ChaveGravacao())}});
  if (q->IsEmpty()) return;
  throw ERecusa("Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\r\n\r\nDocumento: " +
                q->FieldByName("NOTA_ENTRADA").AsString() +
                "\r\nData de Entrada: " + q->FieldByName("DATA_ENTRADA").AsString());
}

// Everything here runs inside the transaction of B_GravaClick, and the order matters. The grid and
// the distribution are checked before the note gets its number; the note row comes before all that
// carries its key; the items are grouped before they are written; the costs and deliveries follow
// the items. ChaveNota returns the new key to the caller, and any failure leaves by exception.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::GravaNota(double& ChaveNota) {
  TMemoryData& t = RxMemoryData;
  VerificaChaveDuplicada();
  // Four passes over the rows: learning codes, grouping, learning mappings and writing items. The
  // last one runs over the grouped rows, which may be fewer, so GravaItens adjusts the maximum
  // when it gets there.
  MostraProgresso(4 * (t.Active() ? t.RecordCount() : 0));
  // S7.
  for (TMemoryData* m : {&RxMemoryData, &RxMDistribuicaoCusto})
    if (m->Active() && Editando(m)) m->Post();
  // S8.
  VerificaLinhas();
  // S9.
  rateiaCustoOrdensCompra();
  // The three apportioning steps complete the distribution, so they stand before
  // VerificaDistribuicao, which compares its sums with the items.
  distribuiCustoMultiCte();
  distribuiCustoFrete();
  // S10.
  VerificaDistribuicao();
  // S11.
  if (RxMTitulos.Active() && !RxMTitulos.IsEmpty()) {
    // Both sides are rounded half to even before comparing, so noise of the additions does not
    // count: 100.0000001 equals 100.00. With Variacao.TitulosEmUnidades the comparison is in whole
    // units, and titles of 100.40 match a note of 100.
    double soma = 0;
    for (RxMTitulos.First(); !RxMTitulos.Eof(); RxMTitulos.Next()) soma += Num(RxMTitulos.FieldByName("Valor"));
    const int casas = Variacao.TitulosEmUnidades ? 0 : 2;
    if (RoundHalfEven(soma, casas) != RoundHalfEven(NumTexto(ValorTotal), casas))
      Recusa(Variacao.RecusaEmCaixa ? " - Valor dos Títulos não confere com os itens da nota."
                                    : "Valor dos Títulos não confere com os itens da nota.",
             "Informação");
  }
  // S12.
  const bool devolucao = q_CategoriaEntrada.FieldByName("DEVOLUCAO").AsInteger() == 1;
  // One of the two is filled and the other stays Null: a supplier for an ordinary entry, a
  // customer for a return.
  Variant fornecedor, cliente;
  if (!devolucao) {
    // An entity registered more than once gives its lowest supplier code. codFornec is set here
    // and read later by AprendeCodigos, so the learning of codes depends on this step.
    auto q =
        Consulta("SELECT CODIGO_FORNECEDOR FROM NORVA_MAT.FORNECEDOR WHERE ID_ENTIDADE = :E ORDER BY CODIGO_FORNECEDOR",
                 {{"E", Variant(IdEntidade)}});
    if (q->IsEmpty())
      Recusa(" - Atenção! Para notas de entrada a entidade cadastrada deve ser um Fornecedor.", "Informação");
    codFornec = codigo_fornecedor = q->Fields(0).AsFloat();
    fornecedor = Variant(codFornec);
  } else {
    auto q = Consulta("SELECT CODIGO_CLIENTE FROM NORVA_FIN.CLIENTE WHERE ID_ENTIDADE = :E ORDER BY CODIGO_CLIENTE",
                      {{"E", Variant(IdEntidade)}});
    if (q->IsEmpty())
      Recusa(" - Atenção! Para notas de devolução a entidade cadastrada deve ser um Cliente.", "Informação");
    cliente = Variant(q->Fields(0).AsFloat());
  }
  if (EntidadeAtiva(IdEntidade) == 0) RecusaEntidadeInativa(false);
  // S13.
  t.SortOnFields("ProdutoPara;AgruparMaterial;id_item");
  // The key is drawn before the insert because the item, cost and delivery rows all need it.
  // chaveNotaGravacao_ keeps a copy for the helpers that take no key as argument. A sequence does
  // not step back on rollback, so a failed attempt leaves a gap in the numbers.
  ChaveNota = ProximaSequencia("NORVA_MAT.SQ_NOTA_ENTRADA");
  chaveNotaGravacao_ = ChaveNota;
  if (F_Nota_Entrada_Detalhe_Novo) F_Nota_Entrada_Detalhe_Novo->SequenceNotaEntradaImportacao() = ChaveNota;
  // Looked up by the model in the document's header, such as "55" or "57". A model the table does
  // not know leaves codigoModelo empty and is written on the note as id 0.
  auto modelo = Consulta("SELECT ID_MODELO_DOCUMENTO_EFD, CODIGO FROM NORVA_FIS.MODELO_DOCUMENTO_EFD WHERE CODIGO = :C",
                         {{"C", Variant(Especie)}});
  const std::string codigoModelo = modelo->IsEmpty() ? std::string() : modelo->FieldByName("CODIGO").AsString();
  const double senha = ProximaSequencia("NORVA_MAT.SQ_SENHA_NOTA");
  const bool cte = TipoDocumento() == "CTe";
  // Decides where the amount goes: a service note has TOTAL_PRODUTOS 0 and its amount in
  // VALOR_SERVICO, any other the reverse. With Variacao.ValoresPorEspecie the kind of document
  // decides, otherwise the category does. In a service NF-e the amount moved is the header's
  // product total.
  const bool servico = Variacao.ValoresPorEspecie ? cte : vCategoriaServico != 0;
  std::string especie = "NF";
  if (Especie == "55" || Especie == "NFe")
    especie = "NFe";
  else if (Especie == "57" || Especie == "CTe")
    especie = "CTe";
  // A CT-e keeps "C". An NF-e gets "C" when its modFrete is "0" and "F" for any other value,
  // including a document that has no modFrete at all.
  std::string tipoFrete = "C";
  if (!cte) {
    IXMLNode* transp = nullptr;
    transp = ElementoFilho(InfNFe(), "transp");
    tipoFrete = TextoFilho(transp, "modFrete") == "0" ? "C" : "F";
  }
  Variant ligacao, tensao;
  // For these three models the connection type and voltage group come from the company's
  // parameters; for the others both columns stay Null. The query is opened on first need and left
  // open.
  if (codigoModelo == "06" || codigoModelo == "28" || codigoModelo == "29") {
    if (!Q_ParametrosMateriais.Active()) {
      Q_ParametrosMateriais.ParamByName("CODIGO_EMPRESA").SetAsFloat(CodigoEmpresa);
      Q_ParametrosMateriais.Open();
    }
    if (!Q_ParametrosMateriais.IsEmpty()) {
      ligacao = Q_ParametrosMateriais.FieldByName("CODIGO_TIPO_LIGACAO").Value();
      tensao = Q_ParametrosMateriais.FieldByName("CODIGO_GRUPO_TENSAO").Value();
    }
  }
  // Turns the municipality code of the document into the city's own id. A blank code gives Null
  // without a query, and a code that is no number or is unknown ends as Null too, so an unlisted
  // city does not stop the save.
  auto cidade = [](const std::string& ibge) -> Variant {
    if (Trim(ibge).empty()) return Variant();
    auto q = Consulta("SELECT ID_CIDADE FROM NORVA_FIN.CIDADE WHERE CODIGO_MUNICIPIO_IBGE = :C",
                      {{"C", Variant(StrToFloatDef(ibge, -1))}});
    return q->IsEmpty() ? Variant() : q->Fields(0).Value();
  };
  const std::string chave = ChaveGravacao();
  const double valorTotal = NumTexto(ValorTotal);
  // Columns and values pair up by position. From CONFERIDA to SEQUENCIAL_CONDICAO_PAGAMENTO the
  // values are literals: 'N', 'A', 'M', 1, 1, fifteen zeros and a NULL. A new column has to go in
  // at the same place in both lists.
  auto q = NovaConsulta(
      "INSERT INTO NORVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_FORNECEDOR, CODIGO_CLIENTE, "
      "CODIGO_EMPRESA,\n"
      " NOTA_ENTRADA, SERIE, ESPECIE, DATA_EMISSAO, DATA_ENTRADA, DATA_LIVRO, DESPESAS_ACESSORIAS, VALOR_TOTAL,\n"
      " DESCONTOS, TOTAL_PRODUTOS, VALOR_SERVICO, VALOR_IPI, FRETE, PESO_BRUTO, PESO_LIQUIDO, SUBSTITUICAO_ICMS,\n"
      " ESPECIE_VOLUMES, PLACA_VEICULO, UF_PLACA, UF, CHAVE_ACESSO_NFE, SENHA, SEQUENCIAL_CATEGORIA_ENTRADA, USUARIO,\n"
      " TIPO_FRETE, ID_MODELO_DOCUMENTO_EFD, CODIGO_TIPO_LIGACAO, CODIGO_GRUPO_TENSAO, ORIGEM_FRETE, DESTINO_FRETE,\n"
      " ID_MODALIDADE_TRANSPORTE, ID_CONTRATO, VENCIMENTO_PARCELA, CONFERIDA, SITUACAO, ORIGEM, IMPORTADA,\n"
      " CODIGO_INDICE, BASE_ICMS, ALIQUOTA_ICMS, VALOR_ICMS, ISENTOS_ICMS, OUTRAS_ICMS, BASE_IPI, ALIQUOTA_IPI,\n"
      " ISENTOS_IPI, OUTRAS_IPI, VALOR_TRANSFERIDO, COMPLEMENTO, IMPRESSAO_BASE_ICMS, NECESSITA_AJUSTE_MANUAL,\n"
      " ACERTO_PESSOA_JURIDICA, VALOR_IMPOSTO_IMPORTACAO, SEQUENCIAL_CONDICAO_PAGAMENTO, DEVOLUCAO)\n"
      "VALUES (:SEQUENCIAL_NOTA_ENTRADA, :CODIGO_FORNECEDOR, :CODIGO_CLIENTE, :CODIGO_EMPRESA, :NOTA_ENTRADA, :SERIE,\n"
      " :ESPECIE, :DATA_EMISSAO, :DATA_ENTRADA, :DATA_LIVRO, :DESPESAS_ACESSORIAS, :VALOR_TOTAL, :DESCONTOS,\n"
      " :TOTAL_PRODUTOS, :VALOR_SERVICO, :VALOR_IPI, :FRETE, :PESO_BRUTO, :PESO_LIQUIDO, :SUBSTITUICAO_ICMS,\n"
      " :ESPECIE_VOLUMES, :PLACA_VEICULO, :UF_PLACA, :UF, :CHAVE_ACESSO_NFE, :SENHA, :SEQUENCIAL_CATEGORIA_ENTRADA,\n"
      " :USUARIO, :TIPO_FRETE, :ID_MODELO_DOCUMENTO_EFD, :CODIGO_TIPO_LIGACAO, :CODIGO_GRUPO_TENSAO, :ORIGEM_FRETE,\n"
      " :DESTINO_FRETE, :ID_MODALIDADE_TRANSPORTE, :ID_CONTRATO, :VENCIMENTO_PARCELA, 'N', 'A', 'M', 1, 1, 0, 0, 0, "
      "0,\n"
      " 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, :DEVOLUCAO)");
  auto p = [&](const char* nome, const Variant& v) { q->ParamByName(nome).SetValue(v); };
  p("SEQUENCIAL_NOTA_ENTRADA", Variant(ChaveNota));
  p("CODIGO_FORNECEDOR", fornecedor);
  p("CODIGO_CLIENTE", cliente);
  p("CODIGO_EMPRESA", Variant(CodigoEmpresa));
  p("NOTA_ENTRADA", Variant(NumeroNota));
  p("SERIE", Variant(Serie));
  p("ESPECIE", Variant(especie));
  p("DATA_EMISSAO", Variant::FromDateTime(std::floor(edt_DataEmi->Date())));
  // The entry date keeps its time of day, while the issue date above and the book date below are
  // cut to the day.
  p("DATA_ENTRADA", Variant::FromDateTime(edt_Data->Date()));
  p("DATA_LIVRO", Variant::FromDateTime(std::floor(edt_Data->Date())));
  p("DESPESAS_ACESSORIAS", Variant(NumTexto(DespesasAcessorias)));
  p("VALOR_TOTAL", Variant(valorTotal));
  p("DESCONTOS", Variant(NumTexto(Descontos)));
  p("TOTAL_PRODUTOS", Variant(servico ? 0.0 : NumTexto(TotalProdutos)));
  // For a CT-e this is the service value read from its header; for a service NF-e it is the
  // product total that the line above withheld.
  p("VALOR_SERVICO", Variant(servico ? NumTexto(cte ? valorServico : TotalProdutos) : 0.0));
  p("VALOR_IPI", Variant(NumTexto(ValorIPINota)));
  p("FRETE", Variant(NumTexto(ValorFrete)));
  p("PESO_BRUTO", Variant(NumTexto(PesoBruto)));
  p("PESO_LIQUIDO", Variant(NumTexto(PesoLiquido)));
  p("SUBSTITUICAO_ICMS", Variant(NumTexto(SubstituicaoICMS)));
  p("ESPECIE_VOLUMES", NuloSeVazio(EspVol));
  p("PLACA_VEICULO", NuloSeVazio(PlacaTransporte));
  p("UF_PLACA", NuloSeVazio(UFTransportadora));
  p("UF", NuloSeVazio(UF));
  p("CHAVE_ACESSO_NFE", NuloSeVazio(chave));
  p("SENHA", Variant(senha));
  p("SEQUENCIAL_CATEGORIA_ENTRADA", SeqCategoriaEntrada);
  p("USUARIO", Variant(UsuarioBanco()));
  p("TIPO_FRETE", Variant(tipoFrete));
  p("ID_MODELO_DOCUMENTO_EFD", modelo->IsEmpty() ? Variant(0.0) : modelo->Fields(0).Value());
  p("CODIGO_TIPO_LIGACAO", ligacao);
  p("CODIGO_GRUPO_TENSAO", tensao);
  p("ORIGEM_FRETE", cidade(cMunicipioOrigem));
  p("DESTINO_FRETE", cidade(cMunicipioDestino));
  // An id below 1 means that none was chosen and is written as Null.
  p("ID_MODALIDADE_TRANSPORTE", vIdModalidadeTransporte < 1 ? Variant() : Variant(vIdModalidadeTransporte));
  p("ID_CONTRATO", contrato_despesa == 1 ? Variant(StrToFloatDef(edtContrato->Text(), 0)) : Variant());
  p("VENCIMENTO_PARCELA",
    contrato_despesa == 1 ? Variant::FromDateTime(std::floor(edtDataVencimento->Date())) : Variant());
  p("DEVOLUCAO", Variant(devolucao ? 1 : 0));
  // PostgreSQL refuses further statements in a transaction after an error, so without the
  // savepoint the query of RecusaChaveDuplicada would fail too. State 23505 is a unique violation:
  // if a live note with the key is found, its number is reported; if not, the violation came from
  // something else and the original error goes on.
  try {
    // Under a savepoint: a refused insert leaves the transaction usable for the check below.
    ComSavepoint(q->Database(), [&] { q->ExecSQL(); });
  } catch (const EDatabaseError& e) {
    // Another clerk's save of the same key committed between the check and this insert.
    if (e.SqlState() == "23505") RecusaChaveDuplicada();
    throw;
  }
  // S14, S15.
  GravaOrdensCompraGado();
  // Like the livestock orders just above, these rows belong to the note, so they are written once
  // the note row is in the table.
  GravaBoletins();
  // S16. The units held for the items' materials are read first: the code changes then go
  // without waiting, and the server writes them while the items are grouped and learned.
  const TUnidadesGuardadas unidades = Variacao.ConversaoAprendida ? TUnidadesGuardadas() : UnidadesGuardadas();
  // Needs codFornec from the supplier lookup above. Its updates are sent without waiting, which is
  // why the units had to be read before it.
  AprendeCodigos();
  // S17.
  AgrupaItens();
  // S18.
  AprendeConversoesEDePara(unidades);
  // S19.
  GravaItens(ChaveNota, valorTotal);
  // S20, S21.
  GravaCustos();
  // Runs after the items are in the database, because the settling routine it may call on the
  // server gets nothing but the note's key and has to find the rest there.
  GravaEntregasOrdensCompra();
  // S22.
  GravaTitulos();
  // S23.
  gravaDocumentosReferenciados();
  // This routine also receives the key alone, so it comes after the note and its items have been
  // written; GravaItens sends its last rows before returning.
  Executa(
      "BEGIN BEGIN NORVA_PCP.pkg_ordem_transferencia.atualiza_qtde_cx_nota_entrada(p_sequencial_nota_entrada => "
      ":p_sequencial_nota_entrada); END; END;",
      {{"p_sequencial_nota_entrada", Variant(ChaveNota)}});
  gravaArquivoXml();
}

// The document is stored whole, inside the save's transaction: as UTF-8 text, and the file
// as the supplier sent it beside it when it came in another encoding.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaArquivoXml() {
  // Takes the text from XMLDocument1 itself, the same document whose header and items were read,
  // and stores it under the key drawn in this save.
  GravaDocumento(XMLDocument1.SaveToXML(), chaveNotaGravacao_);
}

// ARQUIVO_XML always receives UTF-8 text. A document that was UTF-8 already leaves
// ARQUIVO_XML_ORIGINAL Null, since a second copy would add nothing; one in ISO-8859-1, for
// example, is kept there as a blob, byte for byte.
void GravaDocumento(const std::string& Original, double ChaveNota) {
  auto q = NovaConsulta(
      "UPDATE NORVA_MAT.NOTA_ENTRADA SET ARQUIVO_XML = :ARQUIVO_XML,"
      " ARQUIVO_XML_ORIGINAL = :ORIGINAL WHERE SEQUENCIAL_NOTA_ENTRADA = :S");
  q->ParamByName("ARQUIVO_XML").SetAsString(TextoUtf8Documento(Original));
  if (DocumentoEmUtf8(Original))
    q->ParamByName("ORIGINAL").Clear();
  else
    q->ParamByName("ORIGINAL").SetAsBlob(Original);
  q->ParamByName("S").SetAsFloat(ChaveNota);
  q->ExecSQL();
}

// A CT-e whose freight had no parameter row teaches one from the item just written (once
// per module life, counted only when the save commits).
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaParametrosCte() {
  // Once per module life (counted when its save commits), at most one row per save.
  if (ParametroCteDaUnidade() || parametroCteAprendido_) return;
  // The description of the item just written (its group's first row), not the grid's current row.
  const std::string descricao = UpperCase(RxMemoryDataAux.FieldByName("ProdutoDescricao").AsString());
  // A parameter row counts when category and description match without regard to case. The join
  // drops rows whose material is no longer registered, so such a description can be learned again
  // with a valid material.
  auto existe = Consulta(
      "SELECT 1 FROM NORVA_MAT.PARAMETRO_IMPORT_XML_CTE P\n"
      "  JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL\n"
      " WHERE P.SEQUENCIAL_CATEGORIA_ENTRADA = :C AND UPPER(P.MATERIAL_DESCRICAO_DE) = :D",
      {{"C", SeqCategoriaEntrada}, {"D", Variant(descricao)}});
  if (!existe->IsEmpty()) return;
  // The values are copied from the item row in the table and not from the grid, so the item must
  // have reached the server already; GravaItens sends a CT-e's rows one by one for this reason.
  Executa(
      "INSERT INTO NORVA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE, SEQUENCIAL_CATEGORIA_ENTRADA,\n"
      " MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA, CST_ICMS, ALIQUOTA_ICMS, CST_IPI, ALIQUOTA_IPI,\n"
      " CST_PIS_COFINS, ALIQUOTA_PIS, ALIQUOTA_COFINS)\n"
      "SELECT NEXTVAL('NORVA_MAT.SQ_PARAMETRO_IMPORT_XML_CTE'), :C, :D, I.CODIGO_MATERIAL, I.CODIGO_UNIDADE_MEDIDA,\n"
      "       I.CODIGO_SITUACAO_TRIBUTARIA, I.ALIQUOTA_ICMS_NFE, I.SITUACAO_TRIBUTARIA_IPI, I.ALIQUOTA_IPI_NFE,\n"
      "       I.SITUACAO_TRIBUTARIA_PIS, I.ALIQUOTA_PIS, I.ALIQUOTA_COFINS\n"
      "  FROM NORVA_MAT.ITEM_ENTRADA I WHERE I.SEQUENCIAL_ITEM_ENTRADA = :I",
      {{"C", SeqCategoriaEntrada}, {"D", Variant(descricao)}, {"I", Variant(chaveItemGravado_)}});
  // Marks this attempt only. B_GravaClick clears it at the start and turns it into the module flag
  // after the commit.
  parametroCteAprendido_ = true;
}

// The documents a CT-e carries, each with what the company knows of it.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaDocumentosReferenciados() {
  // Writes one row for each document in the grid, by one of three paths. With an access key the
  // company's own invoices are searched; with model 1, 01, 4 or 04 the rural producer notes are; a
  // document with neither is recorded with its link to the note and the other columns Null.
  if (q_CategoriaEntrada.FieldByName("RELACIONAR_DOCUMENTOS").AsInteger() != 1) return;
  TMemoryData& r = RxMemoryDocRelacionados;
  if (!r.Active()) return;
  for (r.First(); !r.Eof(); r.Next()) {
    const std::string chave = r.FieldByName("chaveacesso").AsString();
    const std::string mod = r.FieldByName("Mod").AsString();
    Variant tipo, entrada, saida, produtor, modelo, numero, serie, emissao, chaveDoc;
    if (!chave.empty()) {
      modelo = Variant(std::string("NFE"));
      chaveDoc = Variant(chave);
      // Searches by key within the company. A document not found is typed "I" and keeps just its
      // key and model.
      auto q = Consulta(
          "SELECT TIPO_DOCUMENTO, SEQUENCIAL_NOTA FROM NORVA_NFE.NOTA_FISCAL"
          " WHERE CHAVE_ACESSO = :K AND CODIGO_EMPRESA = :E ORDER BY ID_NOTA_FISCAL",
          {{"K", Variant(chave)}, {"E", Variant(CodigoEmpresa)}});
      if (q->IsEmpty()) {
        tipo = Variant(std::string("I"));
      } else {
        // With several matches the one with the highest id decides. Document type 1 is linked as
        // an outgoing note with "S"; any other value, Null included, is linked as an incoming one
        // with "E".
        q->Last();
        const bool saidaPropria = !q->Fields(0).IsNull() && q->Fields(0).AsInteger() == 1;
        tipo = Variant(std::string(saidaPropria ? "S" : "E"));
        (saidaPropria ? saida : entrada) = q->Fields(1).Value();
      }
    } else if (mod == "1" || mod == "01" || mod == "4" || mod == "04") {
      // Models "1" and "01" are stored as "NF", models "4" and "04" as "NFP".
      modelo = Variant(std::string(mod == "1" || mod == "01" ? "NF" : "NFP"));
      const TDateTime dia = Data(r, "DataEmissao");
      const std::string valor = r.FieldByName("Valor").AsString();
      // Looks for a producer note without an access key by day, species, number and series. The
      // total is added to the filter unless the document gives "0", which would otherwise exclude
      // every note that has a value.
      auto q =
          NovaConsulta(std::string("SELECT ID_NOTA_FISCAL_PRODUTOR FROM NORVA_PEC.NOTA_FISCAL_PRODUTOR\n"
                                   " WHERE CHAVE_ACESSO IS NULL AND TRUNC(DATA_EMISSAO) = :DIA AND ESPECIE = :ESPECIE\n"
                                   "   AND NUMERO_NOTA_FISCAL_PRODUTOR = :NOTA AND SERIE = :SERIE") +
                       (valor != "0" ? " AND VALOR_TOTAL = :VALOR" : "") + " ORDER BY ID_NOTA_FISCAL_PRODUTOR");
      q->ParamByName("DIA").SetValue(Variant::FromDateTime(dia));
      q->ParamByName("ESPECIE").SetAsString(r.FieldByName("especie").AsString());
      q->ParamByName("NOTA").SetValue(NumeroOuNulo(r.FieldByName("Nota")));
      q->ParamByName("SERIE").SetAsString(r.FieldByName("serie").AsString());
      // The document's vNF, decimal point.
      double valorDocumento = 0;
      TryXmlDecimal(valor, valorDocumento);
      // Repeats the test that built the statement: for "0" the text has no :VALOR, so there is no
      // such parameter to bind.
      if (valor != "0") q->ParamByName("VALOR").SetAsFloat(valorDocumento);
      q->Open();
      // A note that was found is linked by its id with type "R", and its number, series and date
      // are left Null because the linked row has them. One not found is typed "I" and carries
      // those three itself.
      if (!q->IsEmpty()) {
        q->Last();
        produtor = q->Fields(0).Value();
        tipo = Variant(std::string("R"));
      } else {
        tipo = Variant(std::string("I"));
        serie = NuloSeVazio(r.FieldByName("serie").AsString());
        numero = NumeroOuNulo(r.FieldByName("Nota"));
        // A date of 0 means that none was given and stays Null.
        if (dia != 0) emissao = Variant::FromDateTime(dia);
      }
    }
    Executa(
        "INSERT INTO NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA,\n"
        " NOTA_ENTRADA_RELACIONADA, NOTA_SAIDA_RELACIONADA, CHAVE_ACESSO, ID_NOTA_FISCAL_PRODUTOR, TIPO, MODELO,\n"
        " NUMERO_DOCUMENTO, SERIE, DATA_EMISSAO)\n"
        "VALUES (NEXTVAL('NORVA_MAT.SQ_NOTA_ENTRADA_DOCUMENTOS'), :NOTA, :ENTRADA, :SAIDA, :CHAVE, :PRODUTOR, :TIPO,\n"
        " :MODELO, :NUMERO, :SERIE, :EMISSAO)",
        {{"NOTA", Variant(chaveNotaGravacao_)},
         {"ENTRADA", entrada},
         {"SAIDA", saida},
         {"CHAVE", chaveDoc},
         {"PRODUTOR", produtor},
         {"TIPO", tipo},
         {"MODELO", modelo},
         {"NUMERO", numero},
         {"SERIE", serie},
         {"EMISSAO", emissao}});
  }
}

// Goes through the whole grid before anything is written, so a wrong row costs the clerk a message
// and no half-made note. It first compares the number of rows with the document, then checks
// lengths, required codes and the remittance note of each row.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::VerificaLinhas() {
  TMemoryData& t = RxMemoryData;
  // A lookup stopped by a rule error leaves part of the document's items.
  int itens = 1;
  // An NF-e must have at least one grid row for each det element: 12 items against 11 rows is
  // refused. For a CT-e one row is enough.
  if (TipoDocumento() == "NFe") itens = static_cast<int>(ElementosFilhos(InfNFe(), "det").size());
  // A document without items makes no note.
  if (itens == 0) throw Exception(" - Operação não realizada! O documento não tem itens.");
  if (!t.Active() || t.RecordCount() < itens)
    throw Exception(
        " - Operação não realizada! Os itens do documento não foram carregados por completo. Feche a tela "
        "e importe novamente.");
  t.SortOnFields("ProdutoPara;AgruparMaterial;id_item");
  static const std::pair<const char*, const char*> kParaObrigatorios[] = {
      {"ProdutoPara", " - Existe campo Para do produto que deve ser informado."},
      {"CfopPara", " - Existe campo Para do CFOP que deve ser informado."},
      {"IcmsPara", " - Existe campo Para do ICMS que deve ser informado."},
      {"IpiPara", " - Existe campo Para do IPI que deve ser informado."},
      {"CofinsPara", " - Existe campo Para do Pis/Cofins que deve ser informado."},
  };
  // The grid's codes the save writes, each against the column it goes to (the learned
  // mappings' DE and PARA, the item's situations and CFOP), so that no row reaches the server
  // longer than its column.
  static const struct {
    // Campo is the grid's field, Nome the label shown to the clerk, and Tamanho the greatest
    // number of characters allowed.
    const char* Campo;
    const char* Nome;
    int Tamanho;
  } kColunasGravadas[] = {
      {"CfopDe", "CFOP De", 10},        {"CfopPara", "CFOP Para", 10},         // numeric(10)
      {"IcmsDe", "ICMS De", 3},         {"IcmsPara", "ICMS Para", 3},          // CODIGO_ST_DE/_PARA
      {"IpiDe", "IPI De", 3},           {"IpiPara", "IPI Para", 3},            // CODIGO_SITUACAO_IPI_DE/_PARA
      {"CofinsDe", "Pis/Cofins De", 3}, {"CofinsPara", "Pis/Cofins Para", 3},  // CODIGO_ST_PIS_COFINS_DE/_PARA
  };
  // Lengths are checked on every row, grouped or not. The refusals that take no row rely on the
  // cursor standing on the faulty one.
  for (t.First(); !t.Eof(); t.Next()) {
    for (const auto& c : kColunasGravadas)
      if (const std::string valor = t.FieldByName(c.Campo).AsString(); Length(valor) > c.Tamanho)
        Recusa(" - O campo " + std::string(c.Nome) + " do item " + t.FieldByName("id_item").AsString() + " ('" + valor +
                   "') tem mais de " + std::to_string(c.Tamanho) + " caracteres.",
               "Informação");
    // Rows marked for grouping are spared the required codes: AgrupaItens takes CFOP and tax
    // situations from unmarked rows, and AprendeConversoesEDePara learns no mapping from marked
    // ones.
    if (!Agrupar(t)) {
      for (const auto& [campo, texto] : kParaObrigatorios)
        if (Trim(t.FieldByName(campo).AsString()).empty())
          RecusaLinha(texto, std::string(campo) == "ProdutoPara" ? "informação" : "Informação", campo);
      validaCfopPara();
      const std::string cfop = t.FieldByName("CfopPara").AsString();
      if (Variacao.CfopQuatroDigitos && cfop.size() < 4)
        Recusa(" - O Campo CFOP Para " + cfop + " não pode ser menor que 4 dígitos.", "", nullptr, mtWarning);
    }
    // Null is refused, but a 0 passes: it says that there is no remittance note, and GravaItens
    // writes it as Null.
    if (vRealizaApontamentoRetornoNotaRemessa == 1 && t.FieldByName("SequencialNotaSaida").IsNull())
      RecusaLinha(" - Existe campo Nota Remessa que deve ser informado.", "Informação", "SequencialNotaSaida");
  }
}

// Proves that for each material of direct application the shares add up to its items. The shares
// are first copied to a working table, so filtering by material does not disturb the one the clerk
// sees.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::VerificaDistribuicao() {
  TMemoryData& d = RxMDistribuicaoCusto;
  TMemoryData& aux = RxMDistribuicaoCustoAux;
  TMemoryData& t = RxMemoryData;
  // The working copy of every share; a cost object is named again on the way (an unknown one
  // stops the save).
  if (!aux.Active()) aux.Open();
  // Emptied on every call, after dropping a half-made row and lifting the filter, so that a second
  // attempt does not add the same shares twice.
  if (Editando(aux)) aux.Cancel();  // a copy an earlier attempt left
  aux.SetFiltered(false);
  aux.EmptyTable();
  if (d.Active()) {
    d.SetFiltered(false);
    for (d.First(); !d.Eof(); d.Next()) {
      aux.Append();
      for (const char* campo : {"id_item", "ProdutoPara", "CodigoAlmoxarifado", "CodigoContaContabil", "Valor"})
        aux.FieldByName(campo).SetValue(d.FieldByName(campo).Value());
      // A share without a cost object leaves the field untouched in the copy instead of looking up
      // an empty code.
      if (!Trim(d.FieldByName("CodigoObjetoCusto").AsString()).empty())
        aux.FieldByName("CodigoObjetoCusto").SetAsString(d.FieldByName("CodigoObjetoCusto").AsString());
      aux.Post();
      if (d.State() == dsEdit) d.Post();
    }
  }
  // The materials are kept as text in the form Curto gives, without repeats, so "01401" and "1401"
  // count as the same material. The same form is used below to match the rows.
  std::vector<std::string> materiais;
  for (t.First(); !t.Eof(); t.Next()) {
    if (t.FieldByName("AplicacaoDireta").AsInteger() != 1) continue;
    const std::string m = Curto(StrToFloatDef(t.FieldByName("ProdutoPara").AsString(), 0));
    if (std::find(materiais.begin(), materiais.end(), m) == materiais.end()) materiais.push_back(m);
  }
  for (const std::string& m : materiais) {
    // Net value plus ICMS-ST over all rows of the material. One unmarked row of the same material
    // counts too, because the rows are matched here by material alone.
    double itens = 0;
    for (t.First(); !t.Eof(); t.Next())
      if (Curto(StrToFloatDef(t.FieldByName("ProdutoPara").AsString(), 0)) == m)
        itens += Num(t.FieldByName("ProdutoValorLiquido")) + Num(t.FieldByName("ValorIcmsST"));
    // The material is set before the filter is switched on and the table resynchronised; the sum
    // below counts on the filter leaving only that material's shares.
    CodigoProdutoAux = m;
    aux.SetFiltered(true);
    aux.Resync();
    double dist = 0;
    for (aux.First(); !aux.Eof(); aux.Next()) dist += Num(aux.FieldByName("Valor"));
    aux.SetFiltered(false);
    // Compared as text with up to 14 decimals, which absorbs the noise of binary sums: 0.1 + 0.2
    // and 0.3 both print as "0.3". A difference of one cent is still refused, since nothing is
    // rounded to cents here.
    if (FormatFloat("0.##############", dist) != FormatFloat("0.##############", itens))
      Recusa(" - Valor da Distribuição Financeira " + Curto(dist) + " não confere com os itens da nota. Item:" + m +
                 " = " + Curto(itens),
             "", nullptr, mtWarning);
  }
}

// S16: the supplier's code of each own material, as digits.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AprendeCodigos() {
  // Keeps, for this supplier, the supplier's own code of each material, so that the next import
  // can recognise it. A material already learned has its code changed when it differs; one not
  // learned yet gets a new row.
  if (codFornec <= 0) return;  // a return from a non-supplier learns nothing
  TMemoryData& t = RxMemoryData;
  // The code changes go together at the end (they touch rows already there, in the rows'
  // order), sent without waiting: the server writes them while the items are grouped. A new
  // row is inserted at once, so a later row of its material finds it.
  TBatch trocas(BaseModulo());
  // One parameter set serves all the updates; its two values are replaced before each is added to
  // the batch.
  TParams troca;
  troca.Add("DE");
  troca.Add("S");
  // The supplier's first learned code of each of the items' materials, in one read; a
  // material whose code this save inserts is read again by a later row of it.
  std::map<double, std::pair<Variant, std::string>> aprendidos;
  // Holds the materials whose answer is in `aprendidos`. It is needed beside the map because a
  // material that was read and has no learned code appears in this set and not in the map.
  std::set<double> lidos;
  const std::string materiais = MateriaisDaGrade();
  if (!materiais.empty()) {
    // The materials travel as one text such as "1401,1403" and are split on the server, so one
    // read serves the note whatever its size.
    auto q = Consulta(
        "SELECT MF.CODIGO_MATERIAL, MF.SEQUENCIAL_MATERIAL_FORNECEDOR, MF.CODIGO_MATERIAL_FORNECEDOR\n"
        "  FROM NORVA_MAT.MATERIAL_FORNECEDOR MF JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = MF.CODIGO_MATERIAL\n"
        " WHERE MF.CODIGO_FORNECEDOR = :F\n"
        "   AND MF.CODIGO_MATERIAL IN (SELECT CAST(X AS NUMERIC) FROM UNNEST(STRING_TO_ARRAY(:MATERIAIS, ',')) X)\n"
        " ORDER BY MF.CODIGO_MATERIAL, MF.SEQUENCIAL_MATERIAL_FORNECEDOR",
        {{"F", Variant(codFornec)}, {"MATERIAIS", Variant(materiais)}});
    // The rows come ordered by sequence and try_emplace keeps the first one of each material, the
    // same row that the single query below would return first.
    for (; !q->Eof(); q->Next()) aprendidos.try_emplace(Num(q->Fields(0)), q->Fields(1).Value(), Texto(q->Fields(2)));
    for (const std::string& m : SeparaTexto(materiais, ",")) lidos.insert(StrToFloatDef(m, -1));
  }
  for (t.First(); !t.Eof(); t.Next()) {
    AvancaProgresso();
    const std::string de = t.FieldByName("ProdutoDe").AsString();
    // Codes are stored as digits, so a supplier code such as "ABC", which has none, cannot be
    // learned and the row is passed over.
    if (ApenasDigitos(de).empty()) continue;
    const Variant material(StrToFloatDef(ApenasDigitos(t.FieldByName("ProdutoPara").AsString()), -1));
    std::optional<std::pair<Variant, std::string>> aprendido;
    // For a material read beforehand the map answers, and its absence there means that nothing was
    // learned. For any other, including one inserted by this save, the server is asked again.
    if (lidos.count(material.AsFloat())) {
      if (const auto a = aprendidos.find(material.AsFloat()); a != aprendidos.end()) aprendido = a->second;
    } else {
      auto q = Consulta(
          "SELECT MF.SEQUENCIAL_MATERIAL_FORNECEDOR, MF.CODIGO_MATERIAL_FORNECEDOR\n"
          "  FROM NORVA_MAT.MATERIAL_FORNECEDOR MF JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = "
          "MF.CODIGO_MATERIAL\n"
          " WHERE MF.CODIGO_FORNECEDOR = :F AND MF.CODIGO_MATERIAL = :M ORDER BY MF.SEQUENCIAL_MATERIAL_FORNECEDOR",
          {{"F", Variant(codFornec)}, {"M", material}});
      if (!q->IsEmpty()) aprendido.emplace(q->Fields(0).Value(), Texto(q->Fields(1)));
    }
    if (aprendido) {
      // Compared as stored: its digits, as the lookup of the next import reads it.
      if (aprendido->second != ApenasDigitos(de)) {
        // Reached when the digits differ: a stored "123" matches the document's "AB-123" and
        // nothing is sent, while "AB-124" changes it. The full text is sent and the server reduces
        // it to digits with SO_NUMERO.
        troca.ParamByName("DE").SetValue(Variant(de));
        troca.ParamByName("S").SetValue(aprendido->first);
        trocas.Add(
            "UPDATE NORVA_MAT.MATERIAL_FORNECEDOR SET CODIGO_MATERIAL_FORNECEDOR = NORVA.SO_NUMERO(:DE)"
            " WHERE SEQUENCIAL_MATERIAL_FORNECEDOR = :S",
            troca);
      }
    } else {
      // Sent at once and not with the batch. The unit comes from the material's own record, and
      // the description is the one of the grid's PARA side.
      Executa(
          "INSERT INTO NORVA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR, CODIGO_MATERIAL, "
          "CODIGO_FORNECEDOR,"
          " CODIGO_MATERIAL_FORNECEDOR, DESCRICAO, CODIGO_UNIDADE_MEDIDA)"
          " SELECT NEXTVAL('NORVA_MAT.SQ_MATERIAL_FORNECEDOR'), :M, :F, NORVA.SO_NUMERO(:DE), :DESCRICAO,"
          " (SELECT CODIGO_UNIDADE_MEDIDA FROM NORVA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :M) FROM DUAL",
          {{"M", material},
           {"F", Variant(codFornec)},
           {"DE", Variant(de)},
           {"DESCRICAO", Variant(t.FieldByName("DescricaoProdutoPara").AsString())}});
      // Takes the material out of the set, so that a second row of it reads the table, finds the
      // row just inserted and does not insert another.
      lidos.erase(material.AsFloat());
    }
  }
  // Nothing after this waits for the result in this method, and the updates belong to the save's
  // transaction like the rest.
  trocas.Send();
}

// S17: consecutive rows of one material and remittance note make one item.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AgrupaItens() {
  // Turns the grid into one row per item in RxMemoryDataAux. Rows are joined while material and
  // remittance note stay the same, so the sort is essential: it brings the rows of a material
  // together and puts the unmarked ones ("false") before those marked for grouping ("true").
  TMemoryData& t = RxMemoryData;
  TMemoryData& a = RxMemoryDataAux;
  t.SortOnFields("ProdutoPara;AgruparMaterial;id_item");
  if (!a.Active()) a.Open();
  // Rows left by an earlier attempt are dropped, otherwise the note would get its items twice.
  a.EmptyTable();
  const bool cte = TipoDocumento() == "CTe";
  // A converted quantity is required unless the category is a complement note. Returns are exempt
  // too, except where Variacao.QuantidadeTambemEmDevolucao extends the rule to them.
  const bool exigeQuantidade =
      (Variacao.QuantidadeTambemEmDevolucao || q_CategoriaEntrada.FieldByName("DEVOLUCAO").AsInteger() == 0) &&
      q_CategoriaEntrada.FieldByName("NOTA_COMPLEMENTO").AsInteger() == 0;
  // The fields that are added up across a group. The order of this list is the order of the
  // `somas` array, so the two are read with the same index.
  static const char* kSomados[] = {"BaseCalculoIcmsST",
                                   "ValorIcmsST",
                                   "BaseCalculoIPI",
                                   "ValorIPI",
                                   "BaseCalculoPIS",
                                   "BaseCalculoCofins",
                                   "ValorPIS",
                                   "ValorCofins",
                                   "BaseCalculoIcms",
                                   "ValorIcms",
                                   "DescontoItem",
                                   "DespesasAcessorias",
                                   "ALIQUOTA_ICMS_ST_RETIDO",
                                   "BASE_CALCULO_ICMS_ST_RETIDO",
                                   "ALIQUOTA_RED_ICMS_ST_RETIDO",
                                   "VALOR_ICMS_ST_RETIDO",
                                   "ValorIcmsDocumento"};
  static const char* kAliquotas[] = {"AliquotaIPI",  "AliquotaPis",    "AliquotaCofins",
                                     "AliquotaIcms", "AliquotaIcmsST", "AliquotaIcmsDocumento"};
  TLidosPorNome<TField> de([&t](std::string_view nome) -> TField& { return t.FieldByName(nome); });
  TLidosPorNome<TField> para([&a](std::string_view nome) -> TField& { return a.FieldByName(nome); });
  auto copia = [&](const char* campo) { para(campo).SetValue(de(campo).Value()); };
  t.First();
  while (!t.Eof()) {
    // Material and remittance note are taken from the first row of the group and held as numbers,
    // so "01401" and "1401" fall into the same item.
    const double material = StrToFloatDef(de("ProdutoPara").AsString(), 0);
    const double remessa = Num(de("SequencialNotaSaida"));
    // 1.
    if (!Agrupar(t) && ((exigeQuantidade && Num(de("QuantidadeConvertida")) == 0) ||
                        (QuantidadeVaziaSempreRecusada() && de("QuantidadeConvertida").IsNull())))
      Recusa(std::string(Variacao.RecusaEmCaixa ? " - " : "") +
                 "Atenção! Existem itens sem quantidade informada!\r\nPara gravar o item é necessário que a "
                 "quantidade esteja preenchida! Por Favor Verifique os itens!",
             "Informação");
    // 2.
    a.Append();
    for (const char* c : {"id_item", "ProdutoPara", "DescricaoProdutoPara", "ProdutoDescricao", "FatorConversao",
                          "QuantidadeCompra", "AplicacaoDireta", "QtdeCxPc"})
      copia(c);
    // The ids of the tax rules exist on the item only with automatic entry taxes; without them
    // GravaItens writes Null.
    if (vImpostoEntradaAutomatico)
      for (const char* c : {"id_parametro_imp_ent_ICMS", "id_parametro_imp_ent_IPI", "id_parametro_imp_ent_PISCOFINS"})
        copia(c);
    if (vRealizaApontamentoRetornoNotaRemessa == 1) copia("SequencialNotaSaida");
    btnVisualizaRegrasImpostos->SetVisible(vImpostoEntradaAutomatico);
    // 3.
    if (cte)
      for (const char* c : kAliquotas) copia(c);
    double valor = 0, qtde = 0, convertida = 0;
    // The sums in kSomados' order.
    double somas[std::size(kSomados)] = {};
    // Finds a total by its field name. The name has to be one listed in kSomados: any other would
    // give an index past the end of the array.
    auto soma = [&](std::string_view campo) {
      return somas[std::find(std::begin(kSomados), std::end(kSomados), campo) - std::begin(kSomados)];
    };
    Variant formato;
    // 4.
    for (; !t.Eof() && StrToFloatDef(de("ProdutoPara").AsString(), 0) == material &&
           Num(de("SequencialNotaSaida")) == remessa;
         t.Next()) {
      AvancaProgresso();
      valor += Num(de("ProdutoValor"));
      // A marked row replaces the quantity where an unmarked one adds to it. An unmarked row of 10
      // units worth 100 followed by a marked one of 10 units worth 20 makes an item of 10 units
      // worth 120, at 12 each. In the other order the quantity would come to 20.
      if (Agrupar(t)) {
        qtde = Num(de("ProdutoQtde"));
        convertida = Num(de("QuantidadeConvertida"));
        // A marked row changes the warehouse only when it has one, and below it changes a unit
        // only when its own is filled, so blanks do not erase what the unmarked rows gave.
        if (Num(de("CodigoAlmoxarifado")) > 0) {
          copia("CodigoAlmoxarifado");
          almoxarifadoReserva_ = Num(de("CodigoAlmoxarifado"));
        }
        for (const char* c : {"UnidadeMedida", "UnidadeMaterial", "UnidadeEstoque"})
          if (!de(c).AsString().empty()) copia(c);
      } else {
        qtde += Num(de("ProdutoQtde"));
        convertida += Num(de("QuantidadeConvertida"));
        for (const char* c : {"CodigoAlmoxarifado", "UnidadeMedida", "UnidadeMaterial", "UnidadeEstoque", "ValorFrete",
                              "CfopPara", "IcmsPara", "CofinsPara", "IpiPara"})
          copia(c);
        // Remembers the warehouse of the row last read, which GravaCustos uses for shares that
        // name none.
        almoxarifadoReserva_ = Num(de("CodigoAlmoxarifado"));
      }
      // An NF-e item ends with the rates of its group's last row, since each row overwrites the
      // one before; a CT-e took its rates from the first row, above.
      if (!cte)
        for (const char* c : kAliquotas) copia(c);
      copia("ReducaoIcms");
      for (std::size_t i = 0; i < std::size(kSomados); ++i) somas[i] += Num(de(kSomados[i]));
      formato = de("FORMATO_ICMS_ST_RETIDO").Value();
    }
    // 5.
    para("ProdutoValor").SetAsFloat(valor);
    para("ProdutoQtde").SetAsFloat(qtde);
    para("QuantidadeConvertida").SetAsFloat(convertida);
    // The unit price is worked out again from the totals, and a group without quantity gets 0
    // instead of a division by zero.
    para("ProdutoUnitario").SetAsFloat(qtde > 0 ? valor / qtde : 0);
    for (std::size_t i = 0; i < std::size(kSomados); ++i) para(kSomados[i]).SetAsFloat(somas[i]);
    // With automatic entry taxes the format comes from the group's last row. Otherwise it is 1
    // when the group has any ICMS-ST value and Null when it has none.
    if (vImpostoEntradaAutomatico)
      para("FORMATO_ICMS_ST_RETIDO").SetValue(formato);
    else if (soma("ValorIcmsST") > 0)
      para("FORMATO_ICMS_ST_RETIDO").SetAsFloat(1);
    else
      para("FORMATO_ICMS_ST_RETIDO").Clear();
    // Fills in a PIS value the document left out although it gives a rate: 1.65 on a base of 1000
    // makes 16.50. A value that was stated is kept. COFINS follows the same rule.
    if (soma("ValorPIS") == 0 && Num(para("AliquotaPis")) > 0)
      para("ValorPIS").SetAsFloat(Num(para("AliquotaPis")) * soma("BaseCalculoPIS") / 100);
    if (soma("ValorCofins") == 0 && Num(para("AliquotaCofins")) > 0)
      para("ValorCofins").SetAsFloat(Num(para("AliquotaCofins")) * soma("BaseCalculoCofins") / 100);
    a.Post();
  }
}

// S18: unit factors and the four DE-PARA mappings of each row, written together after the
// rows are read (no read below depends on them) and sent without waiting.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AprendeConversoesEDePara(const TUnidadesGuardadas& Unidades) {
  // Stores what the clerk chose in the grid so that the next document of this category comes
  // prefilled: the factor of each unit, and the DE and PARA codes of CFOP, ICMS, IPI and
  // PIS/COFINS. The statements gather in one batch, and they run in the order in which the rows
  // were read.
  TMemoryData& t = RxMemoryData;
  const Variant categoria(TextoParaValor(edt_CategoriaEntrada->Text(), 0));
  TBatch aprendidos(BaseModulo());
  // Changed where the key is held, added where it is not; a key this save already wrote with
  // the same value is left as it stands (rows of one document mostly share their situations).
  std::map<std::string, std::string> escritos;
  // Adds one pair of statements to the batch for each new DE code. Fifty rows that all map 5102 to
  // 1102 send the pair once; a later row that maps 5102 to 1556 sends it again, and the last one
  // stands.
  auto aprende = [&](const char* tabela, const char* colunaId, const char* sequencia, const char* colunaDe,
                     const char* colunaPara, const Variant& de, const Variant& para, bool porEmpresa) {
    auto [escrito, novo] = escritos.try_emplace(std::string(tabela) + "|" + de.AsString(), para.AsString());
    if (!novo) {
      if (escrito->second == para.AsString()) return;
      escrito->second = para.AsString();
    }
    // The key's values are bound twice, as the inserted values and in the filter: the server
    // gives each use the type of its own column.
    auto filtro = [&](const std::string& prefixo) {
      return " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :" + prefixo + "CATEGORIA AND " + colunaDe + " = :" + prefixo +
             "DE" + (porEmpresa ? " AND CODIGO_EMPRESA = :" + prefixo + "EMPRESA" : "");
    };
    TParams p;
    // Each value gets two names, plain and with "F_", because the INSERT uses it both as a value
    // and in its NOT EXISTS filter.
    for (const std::string prefixo : {"", "F_"}) {
      p.Add(prefixo + "CATEGORIA").SetValue(categoria);
      p.Add(prefixo + "DE").SetValue(de);
      if (porEmpresa) p.Add(prefixo + "EMPRESA").SetAsFloat(CodigoEmpresa);
    }
    p.Add("PARA").SetValue(para);
    // The UPDATE goes first and touches nothing when the key is absent; the INSERT then adds it
    // only if it does not exist. Together they write the mapping in both cases without a read, at
    // the price of one idle statement.
    aprendidos.Add(std::string("UPDATE ") + tabela + " SET " + colunaPara + " = :PARA" + filtro(""), p);
    aprendidos.Add(std::string("INSERT INTO ") + tabela + " (" + colunaId + ", SEQUENCIAL_CATEGORIA_ENTRADA, " +
                       colunaDe + ", " + colunaPara + (porEmpresa ? ", CODIGO_EMPRESA" : "") + ") SELECT NEXTVAL('" +
                       sequencia + "'), :CATEGORIA, :DE, :PARA" + (porEmpresa ? ", :EMPRESA" : "") +
                       " FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM " + tabela + filtro("F_") + ")",
                   p);
  };
  // The factor each unit leaves with (the last row of the material and unit decides, as the
  // rows are written in order); written at the end, only where it differs from the one held.
  std::map<std::pair<double, std::string>, Variant> novosFatores;
  for (t.First(); !t.Eof(); t.Next()) {
    AvancaProgresso();
    const Variant material(StrToFloatDef(t.FieldByName("ProdutoPara").AsString(), -1));
    // In this variation the conversion is read and written on the spot, row by row, and `Unidades`
    // comes empty from GravaNota.
    if (Variacao.ConversaoAprendida) {
      AprendeConversao(material, t.FieldByName("UnidadeMedida").AsString(),
                       NumeroOuNulo(t.FieldByName("FatorConversao")));
    } else if (const std::string unidade = UpperCase(Trim(t.FieldByName("UnidadeMedida").AsString()));
               !unidade.empty()) {
      // The key is the material and the unit trimmed and in upper case, the form in which
      // UnidadesGuardadas delivers it. A unit with no conversion registered stops the save, since
      // there would be no row to hold the factor.
      const auto guardada = Unidades.find({material.AsFloat(), unidade});
      if (guardada == Unidades.end())
        throw Exception("Atenção! Para a conversão de unidade automática é necessário cadastrar o tipo de unidade " +
                        unidade + " ou informar manualmente um tipo de unidade já cadastrado.");
      // The factor of the material's default unit is left alone. For the others the assignment
      // overwrites, so the last row of the same material and unit decides.
      if (!guardada->second.Padrao) novosFatores[guardada->first] = NumeroOuNulo(t.FieldByName("FatorConversao"));
    }
    // Marked rows teach their unit, above, but no codes: their PARA fields were not required by
    // VerificaLinhas and may be blank.
    if (Agrupar(t)) continue;
    aprende("NORVA_MAT.DEPARA_NATUREZA_OPERACAO", "ID_DEPARA_NATUREZA_OPERACAO",
            "NORVA_MAT.SQ_DEPARA_NATUREZA_OPERACAO", "CODIGO_NATUREZA_OPERACAO_DE", "CODIGO_NATUREZA_OPERACAO_PARA",
            Variant(StrToFloatDef(t.FieldByName("CfopDe").AsString(), 0)),
            Variant(StrToFloatDef(t.FieldByName("CfopPara").AsString(), 0)), false);
    // A document without an ICMS code is learned under "000", so even that case gets a mapping of
    // its own.
    const std::string icmsDe = t.FieldByName("IcmsDe").AsString();
    aprende("NORVA_MAT.DEPARA_SITUACAO_TRIBUTARIA", "ID_DEPARA_SITUACAO_TRIBUTARIA",
            "NORVA_MAT.SQ_DEPARA_SITUACAO_TRIBUTARIA", "CODIGO_ST_DE", "CODIGO_ST_PARA",
            Variant(icmsDe.empty() ? std::string("000") : icmsDe), Variant(t.FieldByName("IcmsPara").AsString()),
            false);
    // An empty IPI code is learned under "049". Others are padded on both sides, so "50" is stored
    // as "050".
    const std::string ipiDe = t.FieldByName("IpiDe").AsString();
    aprende("NORVA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI", "ID_DEPARA_ST_IPI", "NORVA_MAT.SQ_DEPARA_ST_IPI",
            "CODIGO_SITUACAO_IPI_DE", "CODIGO_SITUACAO_IPI_PARA",
            Variant(ipiDe.empty() ? std::string("049") : Tres(ipiDe)),
            Variant(Tres(t.FieldByName("IpiPara").AsString())), false);
    const std::string cofinsDe = t.FieldByName("CofinsDe").AsString();
    // Without a PIS/COFINS code in the document there is no key to learn under. This is the one
    // mapping of the four that is kept per company.
    if (!cofinsDe.empty())
      aprende("NORVA_MAT.DEPARA_ST_PIS_COFINS", "ID_DEPARA_ST_PIS_COFINS", "NORVA_MAT.SQ_DEPARA_ST_PIS_COFINS",
              "CODIGO_ST_PIS_COFINS_DE", "CODIGO_ST_PIS_COFINS_PARA", Variant(cofinsDe),
              Variant(t.FieldByName("CofinsPara").AsString()), true);
  }
  // The changed factors go with the mappings.
  TParams fator;
  for (const char* nome : {"F", "M", "U"}) fator.Add(nome);
  for (const auto& [chave, novo] : novosFatores) {
    // The keys were copied from `Unidades`, so at() finds them. Skipping equal factors spares the
    // server updates that would change nothing.
    if (Unidades.at(chave).MesmoFator(novo)) continue;
    fator.ParamByName("F").SetValue(novo);
    fator.ParamByName("M").SetValue(Variant(chave.first));
    fator.ParamByName("U").SetValue(Variant(chave.second));
    aprendidos.Add(
        "UPDATE NORVA_MAT.CONVERSAO_UNIDADE SET FATOR_CONVERSAO = :F"
        " WHERE CODIGO_MATERIAL = :M AND UPPER(UNIDADE_MEDIDA_CONVERSAO) = :U",
        fator);
  }
  // One send carries mappings and factors together, still inside the save's transaction.
  aprendidos.Send();
}

// The conversions held for the items' materials, by material and unit in upper case: whether
// one is the material's default unit and the factors held (one read for the note's items).
TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::TUnidadesGuardadas
TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::UnidadesGuardadas() {
  // Read before AprendeCodigos sends its updates, so no later read has to wait for them. An empty
  // result is returned when the grid has no material with a number.
  TUnidadesGuardadas unidades;
  const std::string materiais = MateriaisDaGrade();
  if (materiais.empty()) return unidades;
  // Units that differ in case, such as "kg" and "KG", fall into one group. LINHAS and SEM_FATOR
  // count its rows and those with no factor, which together with the least and greatest factor is
  // enough to tell whether the group agrees.
  auto q = Consulta(
      "SELECT CODIGO_MATERIAL, UPPER(UNIDADE_MEDIDA_CONVERSAO) UNIDADE,\n"
      "       MAX(NVL(UNIDADE_DEFAULT, 0)) PADRAO, COUNT(*) - COUNT(FATOR_CONVERSAO) SEM_FATOR,\n"
      "       COUNT(*) LINHAS, MIN(FATOR_CONVERSAO) MENOR, MAX(FATOR_CONVERSAO) MAIOR\n"
      "  FROM NORVA_MAT.CONVERSAO_UNIDADE\n"
      " WHERE CODIGO_MATERIAL IN (SELECT CAST(M AS NUMERIC) FROM UNNEST(STRING_TO_ARRAY(:MATERIAIS, ',')) M)\n"
      " GROUP BY CODIGO_MATERIAL, UPPER(UNIDADE_MEDIDA_CONVERSAO)",
      {{"MATERIAIS", Variant(materiais)}});
  for (; !q->Eof(); q->Next()) {
    TUnidadeGuardada u;
    u.Padrao = Num(*q, "PADRAO") == 1;
    // Three outcomes: all rows without a factor give Null; all with the same factor give that
    // factor; anything else is marked Diversos. Rows of 12 and 12 give 12, while 12 and 10, or 12
    // and Null, are mixed.
    const double linhas = Num(*q, "LINHAS"), semFator = Num(*q, "SEM_FATOR");
    if (semFator == linhas)
      u.Fator = Variant();
    else if (semFator == 0 && Num(*q, "MENOR") == Num(*q, "MAIOR"))
      u.Fator = Variant(Num(*q, "MENOR"));
    else
      u.Diversos = true;
    unidades.emplace(std::make_pair(Num(*q, "CODIGO_MATERIAL"), Texto(*q, "UNIDADE")), u);
  }
  return unidades;
}

// The grid's own materials, once each, as the set-based reads take them ("1401,1403").
std::string TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::MateriaisDaGrade() {
  // Walks the grid from the first row, so the current row is remembered and put back at the end;
  // callers and the screen find the cursor where it was.
  TMemoryData& t = RxMemoryData;
  std::set<double> vistos;
  std::string lista;
  const TBookmark lembrada = t.GetBookmark();
  for (t.First(); !t.Eof(); t.Next()) {
    const double material = StrToFloatDef(t.FieldByName("ProdutoPara").AsString(), -1);
    // A PARA that is not a number reads as -1 and is left out, and so is a material already
    // listed.
    if (material < 0 || !vistos.insert(material).second) continue;
    lista += (lista.empty() ? "" : ",") + FormatFloat("0", material);
  }
  if (t.BookmarkValid(lembrada)) t.GotoBookmark(lembrada);
  return lista;
}

// Mixed rows are equal to nothing, so the new factor is written and brings them together. Two
// Nulls are equal, a Null and a number are not. At six decimals 0.3333333 equals a stored
// 0.333333, so no update is sent for digits the column cannot hold.
bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::TUnidadeGuardada::MesmoFator(const Variant& Novo) const {
  if (Diversos) return false;
  if (Novo.IsNull() || Fator.IsNull()) return Novo.IsNull() && Fator.IsNull();
  // As the column keeps it: six decimals.
  return RoundHalfEven(Novo.AsFloat(), 6) == RoundHalfEven(Fator.AsFloat(), 6);
}

// The unit as the document holds it: a missing conversion is learned with the row's factor,
// a present one takes it unless the unit is the material's default.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AprendeConversao(const Variant& Material, const std::string& Unidade,
                                                                const Variant& Fator) {
  // A row without a unit teaches nothing.
  if (Unidade.empty()) return;
  // The HAVING clause makes the result empty when no conversion exists; without it MAX would still
  // return one row, holding Null, and the insert below would not be reached. A result of 1 means
  // the material's default unit, whose factor is kept.
  auto par = Consulta(
      "SELECT MAX(NVL(UNIDADE_DEFAULT, 0)) FROM NORVA_MAT.CONVERSAO_UNIDADE"
      " WHERE CODIGO_MATERIAL = :M AND UNIDADE_MEDIDA_CONVERSAO = :U HAVING COUNT(*) > 0",
      {{"M", Material}, {"U", Variant(Unidade)}});
  if (par->IsEmpty())
    Executa(
        "INSERT INTO NORVA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, FATOR_CONVERSAO,"
        " UNIDADE_DEFAULT) VALUES (:M, :U, :F, 0)",
        {{"M", Material}, {"U", Variant(Unidade)}, {"F", Fator}});
  else if (par->Fields(0).AsInteger() != 1)
    Executa(
        "UPDATE NORVA_MAT.CONVERSAO_UNIDADE SET FATOR_CONVERSAO = :F"
        " WHERE CODIGO_MATERIAL = :M AND UNIDADE_MEDIDA_CONVERSAO = :U",
        {{"F", Fator}, {"M", Material}, {"U", Variant(Unidade)}});
}

// Both branches are meant to end the save: the caller goes on to number the note directly after
// this call. Titulo only chooses between two texts that differ in their final space.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RecusaEntidadeInativa(bool Titulo) {
  if (Variacao.RecusaEmCaixa)
    Recusa("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", "",
           nullptr, mtError);
  throw Exception(Titulo ? " - Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de "
                           "Entidades! "
                         : " - Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de "
                           "Entidades!");
}

// As written here it hands back the converted quantity and ignores material, document quantity and
// unit, so QUANTIDADE_UND equals QUANTIDADE on the item.
double TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::QuantidadeUnidade(double, double, double Quantidade,
                                                                   const std::string&) {
  return Quantidade;
}

namespace {

// The item row: each column and the value that fills it. A value named twice fills both
// columns; ZERO is 0; TIPO_CREDITO, BASE_CREDITO (the CFOP's least credit type and base) and
// DESTACA_IPI (the material's flag) are read for all items at once.
const std::pair<const char*, const char*> kColunasItem[] = {
    {"SEQUENCIAL_ITEM_ENTRADA", "SEQUENCIAL_ITEM_ENTRADA"},
    {"SEQUENCIAL_NOTA_ENTRADA", "SEQUENCIAL_NOTA_ENTRADA"},
    {"CODIGO_MATERIAL", "CODIGO_MATERIAL"},
    {"CODIGO_ALMOXARIFADO", "CODIGO_ALMOXARIFADO"},
    {"CODIGO_UNIDADE_MEDIDA", "CODIGO_UNIDADE_MEDIDA"},
    {"UNIDADE_ENTRADA", "UNIDADE_ENTRADA"},
    {"QUANTIDADE", "QUANTIDADE"},
    {"QUANTIDADE_UND", "QUANTIDADE_UND"},
    {"QUANTIDADE_CONVERSAO", "QUANTIDADE_CONVERSAO"},
    {"VALOR_UNITARIO", "VALOR_UNITARIO"},
    {"VALOR_UNITARIO_ITEM", "VALOR_UNITARIO_ITEM"},
    {"VALOR_MERCADORIA", "VALOR_MERCADORIA"},
    {"VALOR_TOTAL", "VALOR_TOTAL"},
    {"VALOR_DESCONTO_ITEM", "VALOR_DESCONTO_ITEM"},
    {"DESPESAS_ACESSORIAS", "DESPESAS_ACESSORIAS"},
    {"VALOR_FRETE", "VALOR_FRETE"},
    {"APLICACAO_DIRETA", "APLICACAO_DIRETA"},
    {"CODIGO_NATUREZA_OPERACAO", "CODIGO_NATUREZA_OPERACAO"},
    {"CODIGO_SITUACAO_TRIBUTARIA", "CODIGO_SITUACAO_TRIBUTARIA"},
    {"SITUACAO_TRIBUTARIA_IPI", "SITUACAO_TRIBUTARIA_IPI"},
    {"SITUACAO_TRIBUTARIA_PIS", "SITUACAO_TRIBUTARIA_PIS"},
    {"SITUACAO_TRIBUTARIA_COFINS", "SITUACAO_TRIBUTARIA_PIS"},
    {"REDUCAO_ICMS", "REDUCAO_ICMS"},
    {"ALIQUOTA_REDUCAO_ICMS_ST", "REDUCAO_ICMS"},
    {"IPI", "IPI"},
    {"VALOR_IPI", "VALOR_IPI"},
    {"CREDITA_IPI", "CREDITA_IPI"},
    {"ALIQUOTA_IPI_NFE", "ALIQUOTA_IPI_NFE"},
    {"BASE_CALCULO_IPI", "BASE_CALCULO_IPI"},
    {"VALOR_IPI_NFE", "VALOR_IPI_NFE"},
    {"ICMS", "ICMS"},
    {"ALIQUOTA_ICMS_NFE", "ICMS"},
    {"VALOR_ICMS_NFE", "VALOR_ICMS_NFE"},
    {"CREDITA_ICMS", "CREDITA_ICMS"},
    {"CREDITA_ICMS_ST", "CREDITA_ICMS_ST"},
    {"BASE_CALCULO_ICMS", "BASE_CALCULO_ICMS"},
    {"BASE_CALCULO_ICMS_ST", "BASE_CALCULO_ICMS_ST"},
    {"ALIQUOTA_ICMS_ST", "ALIQUOTA_ICMS_ST"},
    {"VALOR_ICMS_ST", "VALOR_ICMS_ST"},
    {"ALIQUOTA_PIS", "ALIQUOTA_PIS"},
    {"ALIQUOTA_COFINS", "ALIQUOTA_COFINS"},
    {"ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PIS"},
    {"ALIQUOTA_PERCENTUAL_COFINS", "ALIQUOTA_COFINS"},
    {"VALOR_PIS_NFE", "VALOR_PIS_NFE"},
    {"VALOR_COFINS_NFE", "VALOR_COFINS_NFE"},
    {"CREDITA_PIS", "CREDITA_PIS"},
    {"CREDITA_COFINS", "CREDITA_PIS"},
    {"BASE_CALCULO_PIS", "BASE_CALCULO_PIS"},
    {"BASE_CALCULO_COFINS", "BASE_CALCULO_COFINS"},
    {"FORMATO_ICMS_ST_RETIDO", "FORMATO_ICMS_ST_RETIDO"},
    {"BASE_CALCULO_ICMS_ST_RETIDO", "BASE_CALCULO_ICMS_ST_RETIDO"},
    {"ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO"},
    {"ALIQUOTA_RED_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO"},
    {"VALOR_ICMS_ST_RETIDO", "VALOR_ICMS_ST_RETIDO"},
    {"QUANTIDADE_CAIXA", "QUANTIDADE_CAIXA"},
    {"SEQUENCIAL_NOTA_SAIDA", "SEQUENCIAL_NOTA_SAIDA"},
    {"ID_PARAMETRO_IMP_ENT_ICMS", "ID_ICMS"},
    {"ID_PARAMETRO_IMP_ENT_IPI", "ID_IPI"},
    {"ID_PARAMETRO_IMP_ENT_PISCOFINS", "ID_PISCOFINS"},
    {"LIBERADO_VALOR_ICMS_NFE", "IMPOSTO_AUTOMATICO"},
    {"LIBERADO_VALOR_IPI_NFE", "IMPOSTO_AUTOMATICO"},
    {"LIBERADO_VALOR_PIS_NFE", "IMPOSTO_AUTOMATICO"},
    {"LIBERADO_VALOR_COFINS_NFE", "IMPOSTO_AUTOMATICO"},
    {"LIBERADO_VALOR_ISS", "IMPOSTO_AUTOMATICO"},
    {"CODIGO_TIPO_CREDITO", "TIPO_CREDITO"},
    {"CODIGO_BASE_CREDITO", "BASE_CREDITO"},
    {"DESTACA_IPI_BASE_CALCULO_ICMS", "DESTACA_IPI"},
    {"PERCENTUAL_DESCONTO", "ZERO"},
    {"PERCENTUAL_ACRESCIMO", "ZERO"},
    {"VALOR_DESCONTO", "ZERO"},
    {"VALOR_ACRESCIMO", "ZERO"},
    {"PERCENTUAL_DESCONTO_ITEM", "ZERO"},
    {"DESCONTO_NOTA", "ZERO"},
    {"CREDITO_PRESUMIDO_PIS_COFINS", "ZERO"},
    {"BASE_CALCULO_ISS", "ZERO"},
    {"ALIQUOTA_ISS", "ZERO"},
    {"VALOR_ISS", "ZERO"},
    {"TRIBUTACAO_ALTERADA_MANUAL", "ZERO"},
    {"NUMERO_PARCELA_CIAP_BEM", "ZERO"},
    {"VALOR_ORIGINAL_CIAP_BEM", "ZERO"},
    {"DESPESAS_ADUANEIRAS", "ZERO"},
    {"BASE_CALCULO_IMPORTACAO", "ZERO"},
    {"VALOR_IMPOSTO_IMPORTACAO", "ZERO"},
    {"IOF", "ZERO"},
    {"SITUACAO_TRIBUTARIA_ICMS", "SITUACAO_TRIBUTARIA_ICMS"},
    {"VALOR_ICMS_DESTACADO_NFE", "VALOR_ICMS_DESTACADO_NFE"},
};

}  // namespace

// S19: one item row per grouped item, with its tax decisions.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::GravaItens(double ChaveNota, double ValorTotalNota) {
  // Writes the grouped rows as items of the note. All lookups are made first, in a few set-based
  // reads; then each row goes through the warehouse and unit checks, the IPI, ICMS and PIS/COFINS
  // decisions and the remaining columns. The results are put back into the grouped row as well,
  // since later steps of the same item read them from there.
  TMemoryData& a = RxMemoryDataAux;
  const bool cte = TipoDocumento() == "CTe";
  // The rows go to the server together, by one copy; `valores` holds the row being composed.
  TParams valores;
  // One value may fill several columns, as ICMS does for ICMS and ALIQUOTA_ICMS_NFE, so a name is
  // added the first time it appears and skipped afterwards.
  for (const auto& [coluna, nome] : kColunasItem)
    if (!valores.FindParam(nome)) valores.Add(nome);
  TCopyRows itens(BaseModulo(), "NORVA_MAT.ITEM_ENTRADA",
                  std::vector<std::pair<std::string, std::string>>(std::begin(kColunasItem), std::end(kColunasItem)));
  TLidosPorNome<TField> coluna([&a](std::string_view nome) -> TField& { return a.FieldByName(nome); });
  TLidosPorNome<TParam> parametro([&valores](std::string_view nome) -> TParam& { return valores.ParamByName(nome); });
  // Corrects the estimate made in GravaNota: with 10 grid rows grouped into 6 items the bar is at
  // 30 of 40 here, and 36 becomes the new end, so it finishes full.
  if (!SemAtendente()) pbGerandoNota->SetMax(pbGerandoNota->Position() + a.RecordCount());
  // The situations' rows, read once per code (the items of a document mostly share them).
  // Keyed by the statement's own text (each a literal of its call) and the code.
  std::map<std::pair<const char*, std::string>, std::vector<Variant>> situacoes;
  auto situacao = [&](const char* sql, const std::string& codigo) -> const std::vector<Variant>& {
    // A code that is not registered leaves an empty list, which is remembered too and read by the
    // callers as "unknown". The reference returned stays valid while further codes are added,
    // because a std::map does not move its elements.
    auto [linha, nova] = situacoes.try_emplace({sql, codigo});
    if (nova) {
      auto q = Consulta(sql, {{"C", Variant(codigo)}});
      if (!q->IsEmpty())
        for (int i = 0; i < q->FieldCount(); ++i) linha->second.push_back(q->Fields(i).Value());
    }
    return linha->second;
  };
  // The items' keys in one read; each unit checked once.
  std::vector<double> chaves;
  {
    // Draws exactly one key for each grouped row; the loop below hands them out in order.
    auto q = Consulta("SELECT NEXTVAL('NORVA_MAT.SQ_ITEM_ENTRADA') FROM GENERATE_SERIES(1, :N)",
                      {{"N", Variant(static_cast<double>(a.RecordCount()))}});
    for (q->First(); !q->Eof(); q->Next()) chaves.push_back(q->Fields(0).AsFloat());
  }
  // The CFOPs' credit type and base and the materials' IPI flag, read once for all items, as
  // the server prints them (the copy gives them back as they were read).
  std::map<double, std::pair<Variant, Variant>> creditos;
  std::map<double, Variant> destacaIpi;
  {
    // Sets, so a CFOP or material shared by many items is asked for once.
    std::set<double> cfops, materiais;
    for (a.First(); !a.Eof(); a.Next()) {
      cfops.insert(StrToFloatDef(coluna("CfopPara").AsString(), 0));
      materiais.insert(StrToFloatDef(coluna("ProdutoPara").AsString(), 0));
    }
    auto lista = [](const std::set<double>& valores) {
      std::string texto;
      for (double v : valores) texto += (texto.empty() ? "" : ",") + pg::FloatText(v);
      return texto;
    };
    // One statement answers both questions: 'C' rows bring the least credit type and base of each
    // CFOP, 'M' rows the IPI flag of each material. A CFOP without credit rows still returns, with
    // empty values that are stored as Null.
    auto q = Consulta(
        "SELECT 'C' TIPO, C.V CHAVE,\n"
        "       CAST((SELECT MIN(T.CODIGO_TIPO_CREDITO) FROM NORVA_FIS.TIPO_CREDITO_CFOP T\n"
        "              WHERE T.CODIGO_NATUREZA_OPERACAO = C.V) AS VARCHAR(40)) A,\n"
        "       CAST((SELECT MIN(B.CODIGO_BASE_CREDITO) FROM NORVA_FIS.BASE_CREDITO_CFOP B\n"
        "              WHERE B.CODIGO_NATUREZA_OPERACAO = C.V) AS VARCHAR(40)) B\n"
        "  FROM (SELECT CAST(X AS NUMERIC) V FROM UNNEST(STRING_TO_ARRAY(:CFOPS, ',')) X) C\n"
        "UNION ALL\n"
        "SELECT 'M', M.CODIGO_MATERIAL, CAST(M.DESTACA_IPI_BASE_CALCULO_ICMS AS VARCHAR(40)), NULL\n"
        "  FROM NORVA_MAT.MATERIAL M\n"
        " WHERE M.CODIGO_MATERIAL IN (SELECT CAST(X AS NUMERIC) FROM UNNEST(STRING_TO_ARRAY(:MATERIAIS, ',')) X)",
        {{"CFOPS", Variant(lista(cfops))}, {"MATERIAIS", Variant(lista(materiais))}});
    for (; !q->Eof(); q->Next()) {
      const double chave = q->Fields(1).AsFloat();
      if (q->Fields(0).AsString() == "C")
        creditos[chave] = {NuloSeVazio(q->Fields(2).AsString()), NuloSeVazio(q->Fields(3).AsString())};
      else
        destacaIpi[chave] = NuloSeVazio(q->Fields(2).AsString());
    }
  }
  valores.ParamByName("ZERO").SetValue(Variant(0));
  // Each item's warehouse permission, read together beforehand in one statement; the refusal
  // still comes at its item, in the document's order.
  {
    // Each pair of warehouse and material starts as false and is turned to true when the server
    // returns it. What remains false has no stock row, and validaAlmoxarifadoMaterial refuses it
    // when its item comes up.
    estoquesLidos_.clear();  // a failed save may have left some
    std::string pares;
    for (a.First(); !a.Eof(); a.Next()) {
      const std::pair<double, double> par{Num(coluna("CodigoAlmoxarifado")),
                                          StrToFloatDef(coluna("ProdutoPara").AsString(), 0)};
      // A pair already noted is not sent again. The rest are joined as warehouse:material, for
      // instance "3:1401,3:1403", and taken apart on the server.
      if (!estoquesLidos_.emplace(par, false).second) continue;
      pares += (pares.empty() ? "" : ",") + FormatFloat("0", par.first) + ":" + FormatFloat("0", par.second);
    }
    if (!pares.empty()) {
      auto q = Consulta(
          "SELECT E.CODIGO_ALMOXARIFADO, E.CODIGO_MATERIAL FROM NORVA_MAT.ESTOQUE E\n"
          "  JOIN (SELECT CAST(SPLIT_PART(X, ':', 1) AS NUMERIC) A, CAST(SPLIT_PART(X, ':', 2) AS NUMERIC) M\n"
          "          FROM UNNEST(STRING_TO_ARRAY(:PARES, ',')) X) P\n"
          "    ON E.CODIGO_ALMOXARIFADO = P.A AND E.CODIGO_MATERIAL = P.M",
          {{"PARES", Variant(pares)}});
      for (; !q->Eof(); q->Next()) estoquesLidos_[{Num(q->Fields(0)), Num(q->Fields(1))}] = true;
    }
  }
  std::set<std::string> unidadesValidas;
  std::size_t proximaChave = 0;
  for (a.First(); !a.Eof(); a.Next()) {
    AvancaProgresso();
    const double chaveItem = chaves.at(proximaChave++);
    const double material = StrToFloatDef(coluna("ProdutoPara").AsString(), 0);
    // Comes before the row is put into edit, so a refusal leaves the grouped row as it was.
    if (!validaAlmoxarifadoMaterial(Num(coluna("CodigoAlmoxarifado")), material)) Abort();
    if (unidadesValidas.insert(coluna("UnidadeMaterial").AsString()).second)
      validaUnidadeMedida(coluna("UnidadeMaterial").AsString());
    const double valor = Num(coluna("ProdutoValor"));
    const double desconto = Num(coluna("DescontoItem"));
    const double convertida = Num(coluna("QuantidadeConvertida"));
    // The fallback base of an NF-e item whose grouped base is 0.
    const double reserva = RoundHalfEven(valor, 2) - RoundHalfEven(desconto, 2) +
                           RoundHalfEven(Num(coluna("DespesasAcessorias")), 2) +
                           RoundHalfEven(Num(coluna("ValorFrete")), 2);
    // For an NF-e a base of 0 is replaced by goods less discount plus expenses and freight: 100 -
    // 10 + 5 + 8 gives 103. The result is also stored in the row, so a second reading of the same
    // base agrees with the first. A CT-e's base is returned as it stands.
    auto base = [&](const char* campo) {
      if (cte) return Num(coluna(campo));
      if (Num(coluna(campo)) == 0) coluna(campo).SetAsFloat(reserva);
      return Num(coluna(campo));
    };
    // The tax steps write back into the row, so it must be in edit from here to the Post below.
    a.Edit();
    auto p = [&](const char* nome, const Variant& v) { parametro(nome).SetValue(v); };
    // IPI.
    const auto& ipiSit = situacao(
        "SELECT CODIGO_TIPO_TRIBUTACAO FROM NORVA_FIS.SITUACAO_TRIBUTARIA_IPI"
        " WHERE CODIGO_SITUACAO_IPI = :C",
        Tres(coluna("IpiPara").AsString()));
    // IPI is credited when its situation has type 1 or is not registered; a Null type gives no
    // credit. Without credit, rate and base stay 0. A CT-e takes the note's total as base.
    double creditaIpi = 0, aliquotaIpiNfe = 0, baseIpi = 0;
    if (ipiSit.empty() || (!ipiSit[0].IsNull() && ipiSit[0].AsInteger() == 1)) {
      creditaIpi = 1;
      aliquotaIpiNfe = Num(coluna("AliquotaIPI"));
      baseIpi = cte ? ValorTotalNota : base("BaseCalculoIPI");
      geraCustoMedio = true;
    }
    // Read before the next step overwrites the field: VALOR_IPI keeps the document's amount, while
    // VALOR_IPI_NFE further down gets the one worked out from rate and base. A rate of 10 on a
    // base of 103 makes 10.30.
    p("VALOR_IPI", Variant(Num(coluna("ValorIPI"))));
    p("IPI", Variant(Num(coluna("AliquotaIPI"))));
    if (aliquotaIpiNfe > 0) coluna("ValorIPI").SetAsFloat(aliquotaIpiNfe * baseIpi / 100);
    p("CREDITA_IPI", Variant(creditaIpi));
    p("ALIQUOTA_IPI_NFE", Variant(aliquotaIpiNfe));
    p("BASE_CALCULO_IPI", Variant(baseIpi));
    p("VALOR_IPI_NFE", Variant(Num(coluna("ValorIPI"))));
    // ICMS.
    const auto& icmsSit = situacao(
        "SELECT CODIGO_TIPO_TRIBUTACAO, SUBSTITUICAO_TRIBUTARIA FROM NORVA_FIS.SITUACAO_TRIBUTARIA"
        " WHERE CODIGO_SITUACAO_TRIBUTARIA = :C",
        Tres(coluna("IcmsPara").AsString()));
    // Automatic entry taxes: the item's ICMS computed from its own values (the item's discount
    // and expenses are its whole shares) goes into the item before the decision. A CT-e's
    // freight is credited at its rule's rate over the ICMS base the CT-e states (its service
    // value when it states none): the carrier's base is the one the credit may take.
    if (vImpostoEntradaAutomatico) {
      // A situation that is not registered or has no type counts as taxed for this computation.
      const bool tributado = icmsSit.empty() || icmsSit[0].IsNull() || icmsSit[0].AsFloat() == 1;
      TIcmsItem icms = CalculaIcmsItem({.Aliquota = Num(coluna("AliquotaIcms")),
                                        .Reducao = Num(coluna("ReducaoIcms")),
                                        .Base = base("BaseCalculoIcms"),
                                        .ValorMercadoria = valor - desconto,
                                        .DescontoItemProprio = desconto,
                                        .Frete = Num(coluna("ValorFrete")),
                                        .Tributado = tributado,
                                        .SequencialNota = ChaveNota,
                                        .SequencialItem = chaveItem,
                                        .DescontosNota = desconto,
                                        .TotalNota = valor,
                                        .DespesasNota = Num(coluna("DespesasAcessorias")),
                                        .AtualizaBase = !cte});
      // Over the CT-e's own base at its own rate the computation only rounds again what the
      // carrier stated: the credit is the stated value, never a cent above it.
      if (cte && !coluna("ValorIcmsDocumento").IsNull() && Num(coluna("BaseCalculoIcms")) != 0 &&
          icms.Aliquota == Num(coluna("AliquotaIcmsDocumento")))
        icms.Valor = Num(coluna("ValorIcmsDocumento"));
      coluna("BaseCalculoIcms").SetAsFloat(icms.Base);
      coluna("ValorIcms").SetAsFloat(icms.Valor);
    }
    // A registered situation whose type is not 1 writes rate, value and credit as 0, whatever was
    // computed above. Type 1 or an unregistered code takes the values of the row, which automatic
    // entry taxes may have replaced by now.
    if (!icmsSit.empty() && (icmsSit[0].IsNull() || icmsSit[0].AsInteger() != 1)) {
      p("ICMS", Variant(0.0));
      p("VALOR_ICMS_NFE", Variant(0.0));
      p("CREDITA_ICMS", Variant(0.0));
    } else {
      p("ICMS", Variant(Num(coluna("AliquotaIcms"))));
      p("VALOR_ICMS_NFE", Variant(Num(coluna("ValorIcms"))));
      p("CREDITA_ICMS", Variant(1.0));
      geraCustoMedio = true;
    }
    // Unlike the other credits, ST needs a registered situation with the flag at 1; an unknown
    // code gives none.
    const bool creditaSt = !icmsSit.empty() && !icmsSit[1].IsNull() && icmsSit[1].AsInteger() == 1;
    if (creditaSt) geraCustoMedio = true;
    p("CREDITA_ICMS_ST", Variant(creditaSt ? 1.0 : 0.0));
    // Without automatic entry taxes a CT-e's ICMS base is its header's total.
    p("BASE_CALCULO_ICMS", Variant(cte && !vImpostoEntradaAutomatico ? ValorTotalNota : base("BaseCalculoIcms")));
    // PIS/COFINS.
    const auto& pcSit = situacao(
        "SELECT CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO FROM"
        " NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE CODIGO_SITUACAO_PIS_COFINS = :C",
        coluna("CofinsPara").AsString());
    // Credited when the situation is unknown, or when its type is 1 and it is not marked as taxed
    // at rate zero.
    const bool creditaPc = pcSit.empty() || (!pcSit[0].IsNull() && pcSit[0].AsInteger() == 1 &&
                                             (pcSit[1].IsNull() || pcSit[1].AsInteger() != 1));
    // A CT-e's row comes without PIS/COFINS bases: its service value is the base its rates apply to.
    auto basePisCofins = [&](const char* campo) {
      if (cte && Num(coluna(campo)) == 0) coluna(campo).SetAsFloat(RoundHalfEven(valor - desconto, 2));
      return base(campo);
    };
    // Both bases are worked out even when there is no credit, because they are written on the item
    // either way; rates, values and credit flag then go as 0.
    const double basePis = basePisCofins("BaseCalculoPIS"), baseCofins = basePisCofins("BaseCalculoCofins");
    const double aliqPis = creditaPc ? Num(coluna("AliquotaPis")) : 0;
    const double aliqCofins = creditaPc ? Num(coluna("AliquotaCofins")) : 0;
    // With a rate, the value is worked out again on the base just settled: 1.65 on 200 gives 3.30.
    // Without one, the document's value remains in the row.
    if (aliqPis > 0) coluna("ValorPIS").SetAsFloat(aliqPis * basePis / 100);
    if (aliqCofins > 0) coluna("ValorCofins").SetAsFloat(aliqCofins * baseCofins / 100);
    if (creditaPc) geraCustoMedio = true;
    p("ALIQUOTA_PIS", Variant(aliqPis));
    p("ALIQUOTA_COFINS", Variant(aliqCofins));
    p("VALOR_PIS_NFE", Variant(creditaPc ? Num(coluna("ValorPIS")) : 0.0));
    p("VALOR_COFINS_NFE", Variant(creditaPc ? Num(coluna("ValorCofins")) : 0.0));
    p("CREDITA_PIS", Variant(creditaPc ? 1.0 : 0.0));
    p("BASE_CALCULO_PIS", Variant(basePis));
    p("BASE_CALCULO_COFINS", Variant(baseCofins));
    // The rest of the row.
    const double valorIpi = Num(coluna("ValorIPI"));
    p("SEQUENCIAL_ITEM_ENTRADA", Variant(chaveItem));
    p("SEQUENCIAL_NOTA_ENTRADA", Variant(ChaveNota));
    p("CODIGO_MATERIAL", Variant(material));
    p("CODIGO_ALMOXARIFADO", NumeroOuNulo(coluna("CodigoAlmoxarifado")));
    p("CODIGO_UNIDADE_MEDIDA", NuloSeVazio(coluna("UnidadeMaterial").AsString()));
    p("UNIDADE_ENTRADA", NuloSeVazio(coluna("UnidadeEstoque").AsString()));
    const bool agrupado = Variacao.ItemComoAgrupado;
    // A converted quantity of 0 or less is written as 0, unless Variacao.ItemComoAgrupado asks for
    // the grouped figure as it is.
    const double quantidade = agrupado || convertida > 0 ? convertida : 0.0;
    p("QUANTIDADE", Variant(quantidade));
    p("QUANTIDADE_UND", Variant(QuantidadeUnidade(material, Num(coluna("ProdutoQtde")), quantidade,
                                                  coluna("UnidadeMaterial").AsString())));
    p("QUANTIDADE_CONVERSAO", Variant(agrupado || convertida > 0 ? Num(coluna("ProdutoQtde")) : 0.0));
    // The price per stock unit: a value of 120 over 24 converted units gives 5. Without a
    // converted quantity the whole value stands as the price, which avoids dividing by zero.
    p("VALOR_UNITARIO", Variant(convertida > 0 ? valor / convertida : valor));
    p("VALOR_UNITARIO_ITEM", Variant(Num(coluna("ProdutoUnitario"))));
    p("VALOR_MERCADORIA", Variant(valor - desconto));
    // Goods less discount, plus the IPI: 120 - 10 + 11 gives 121. Under Variacao.ItemComoAgrupado
    // the IPI is left out.
    p("VALOR_TOTAL", Variant(valor - desconto + (valorIpi > 0 && !agrupado ? valorIpi : 0)));
    p("VALOR_DESCONTO_ITEM", Variant(desconto));
    p("DESPESAS_ACESSORIAS", Variant(Num(coluna("DespesasAcessorias"))));
    p("VALOR_FRETE", Variant(Num(coluna("ValorFrete"))));
    p("APLICACAO_DIRETA", NumeroOuNulo(coluna("AplicacaoDireta")));
    p("CODIGO_NATUREZA_OPERACAO", Variant(StrToFloatDef(coluna("CfopPara").AsString(), 0)));
    p("CODIGO_SITUACAO_TRIBUTARIA", Variant(coluna("IcmsPara").AsString()));
    p("SITUACAO_TRIBUTARIA_IPI", Variant(coluna("IpiPara").AsString()));
    p("SITUACAO_TRIBUTARIA_ICMS",
      agrupado || Variacao.SituacaoIcmsNoItem ? Variant(coluna("IcmsPara").AsString()) : Variant());
    // The older third generation credits what its category says and nothing of ST, PIS or COFINS.
    if (Variacao.CreditoPelaCategoria) {
      // Has to stay after the tax steps, because it overwrites the credit flags they set. Without
      // a category row both credits are 0, and the 0 for PIS reaches COFINS too, since one value
      // fills both columns.
      const bool categoria = q_CategoriaEntrada.Active() && !q_CategoriaEntrada.IsEmpty();
      p("CREDITA_ICMS", Variant(categoria ? Num(q_CategoriaEntrada.FieldByName("CREDITA_ICMS")) : 0.0));
      p("CREDITA_IPI", Variant(categoria ? Num(q_CategoriaEntrada.FieldByName("CREDITA_IPI")) : 0.0));
      p("CREDITA_ICMS_ST", Variant(0.0));
      p("CREDITA_PIS", Variant(0.0));
    }
    p("SITUACAO_TRIBUTARIA_PIS", Variant(coluna("CofinsPara").AsString()));
    p("REDUCAO_ICMS", NumeroOuNulo(coluna("ReducaoIcms")));
    p("BASE_CALCULO_ICMS_ST", Variant(Num(coluna("BaseCalculoIcmsST"))));
    p("ALIQUOTA_ICMS_ST", Variant(Num(coluna("AliquotaIcmsST"))));
    p("VALOR_ICMS_ST", Variant(Num(coluna("ValorIcmsST"))));
    for (const char* c : {"FORMATO_ICMS_ST_RETIDO", "BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO",
                          "ALIQUOTA_RED_ICMS_ST_RETIDO", "VALOR_ICMS_ST_RETIDO"})
      p(c, NumeroOuNulo(coluna(c)));
    p("QUANTIDADE_CAIXA", NumeroOuNulo(coluna("QtdeCxPc")));
    // A remittance note 0 is none.
    const Variant notaSaida =
        vRealizaApontamentoRetornoNotaRemessa == 1 ? NumeroOuNulo(coluna("SequencialNotaSaida")) : Variant();
    p("SEQUENCIAL_NOTA_SAIDA", !notaSaida.IsNull() && notaSaida.AsFloat() == 0 ? Variant() : notaSaida);
    const double cfop = StrToFloatDef(coluna("CfopPara").AsString(), 0);
    // A CFOP the read did not return gives Null for both credit columns.
    const auto credito = creditos.find(cfop);
    p("TIPO_CREDITO", credito != creditos.end() ? credito->second.first : Variant());
    p("BASE_CREDITO", credito != creditos.end() ? credito->second.second : Variant());
    const auto destaca = destacaIpi.find(material);
    p("DESTACA_IPI",
      Variacao.ItemComoAgrupado ? Variant(0) : (destaca != destacaIpi.end() ? destaca->second : Variant()));
    p("ID_ICMS", vImpostoEntradaAutomatico ? NumeroOuNulo(coluna("id_parametro_imp_ent_ICMS")) : Variant());
    p("ID_IPI", vImpostoEntradaAutomatico ? NumeroOuNulo(coluna("id_parametro_imp_ent_IPI")) : Variant());
    p("ID_PISCOFINS", vImpostoEntradaAutomatico ? NumeroOuNulo(coluna("id_parametro_imp_ent_PISCOFINS")) : Variant());
    // One value fills the five LIBERADO columns: 0 when the taxes were computed automatically, 1
    // when they were not.
    p("IMPOSTO_AUTOMATICO", Variant(vImpostoEntradaAutomatico ? 0.0 : 1.0));
    // What the document states, beside the credit above (a CT-e's row holds its share of the
    // ICMS its header states).
    p("VALOR_ICMS_DESTACADO_NFE", NumeroOuNulo(coluna("ValorIcmsDocumento")));
    a.Post();
    // `valores` is reused from item to item, so every name must be set in each pass; one that was
    // skipped would carry the previous item's value into this row.
    itens.Add(valores);
    // Names the item whose row gravaParametrosCte copies, so it is set before that call.
    chaveItemGravado_ = chaveItem;
    if (cte) {
      itens.Execute();  // the parameter row names the item
      gravaParametrosCte();
    }
  }
  // Sends the rows of an NF-e, which gathered during the loop; those of a CT-e have already gone
  // one by one.
  itens.Execute();
  // The answers were true for this save. Clearing them makes later checks ask the server again,
  // where the permissions may have changed.
  estoquesLidos_.clear();
}

// S25 to S27: the note goes to the goods-receipt screens; its close step runs at once.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::EntregaNota(TObject* Sender, double ChaveNota) {
  // Two kinds of trouble are kept apart. `falha` means that the hand-over itself broke and ends in
  // an exception; `inconsistencia` is the reason the close step gave, shown as detail while the
  // note stays imported. In neither case is the note taken back.
  std::string falha;
  // Why the close step stopped, for the outcome box's "Detalhes" (a refusal it showed itself
  // leaves only the silent abort).
  std::string inconsistencia;
  // Without the list form there is nothing to hand over to: the close step is skipped and just the
  // outcome is reported.
  if (F_Nota_Entrada_Novo) {
    if (!SemAtendente() && !pnlGerandoNota->Visible()) MostraProgresso(1);
    try {
      if (F_Nota_Entrada_Detalhe_Novo) F_Nota_Entrada_Detalhe_Novo->SequenceNotaEntradaImportacao() = ChaveNota;
      TQuery& lista = F_Nota_Entrada_Novo->Q_Nota_Entrada();
      lista.Close();
      lista.ParamByName("eliminar_filtro_data").SetAsInteger(1);
      // All situations are switched on and the date filter is off, so the list finds the new note
      // whatever its state or entry date.
      for (const char* situacao : {"aberta", "divergente", "fechada", "advertencia", "cancelada", "denegada"})
        lista.ParamByName(situacao).SetAsString("S");
      lista.ParamByName("codigo_empresa").SetAsFloat(CodigoEmpresa);
      lista.ParamByName("sequencial_nota_entrada").SetAsFloat(ChaveNota);
      lista.Open();
      try {
        // The inner try keeps a failed close from counting as a failed hand-over. EAbort is caught
        // first because its refusal has already been shown and has no text worth repeating.
        if (F_Nota_Entrada_Detalhe_Novo) F_Nota_Entrada_Detalhe_Novo->b_conferir_notaClick(Sender);
      } catch (const EAbort&) {
        ImportadoComInconsistencia = true;
      } catch (const std::exception& e) {
        ImportadoComInconsistencia = true;
        inconsistencia = e.what();
      }
    } catch (const std::exception& e) {
      falha = e.what();
    }
  }
  EscondeProgresso();
  // S26.
  if (falha.empty()) {
    if (!SemAtendente()) {
      if (ImportadoComInconsistencia)
        Application->MessageBox("Documento " + NumeroNota + " - Importado com inconsistências!", "Atenção",
                                MB_OK | MB_ICONWARNING, inconsistencia);
      else
        Application->MessageBox("Documento " + NumeroNota + " - Dados Importados com sucesso.", "Informação",
                                MB_OK | MB_ICONINFORMATION);
    } else if (ImportadoComInconsistencia) {
      // With nobody to read a box, the inconsistency becomes a failure, which is thrown at the end
      // once the form has been closed.
      falha = "Multi CTe importado com inconsistências";
    }
  }
  // S27.
  // The list edits its notes through the detail form's registry entry (its own "Alterar").
  Close();
  // Reached only after a clean hand-over; the note just saved opens in the detail form for
  // editing, also when its close step found inconsistencies.
  if (falha.empty() && F_Nota_Entrada_Novo) {
    NotaImportadaXML = true;
    ChamaEntrada("TF_Nota_Entrada_Detalhe_Novo", {.Owner = dynamic_cast<TComponent*>(F_Nota_Entrada_Novo.Get()),
                                                  .Empresa = static_cast<int>(CodigoEmpresa),
                                                  .ChaveNota = FormatFloat("0", ChaveNota),
                                                  .Tipo = "ALTERA",
                                                  .Modal = true});
  }
  if (!falha.empty()) {
    // Recognises the text assigned above in this method, so the two literals must stay identical;
    // the unattended import then gets the same wording as a failed save.
    if (SemAtendente() && falha == "Multi CTe importado com inconsistências")
      throw Exception("Erro ao importar nota " + NumeroNota + " - " + falha);
    throw Exception("Documento " + NumeroNota + " - Importado com inconsistências!\r" + falha);
  }
}

// S14: the livestock orders the note settles.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::GravaOrdensCompraGado() {
  TMemoryData& o = RxMemoryOcAnimais;
  // Writes nothing unless the category asks for livestock orders and the list has some.
  // VerificaVinculos has already refused an empty list for such a category.
  if (ordem_compra_animais != 1 || !o.Active() || o.IsEmpty()) return;
  // Adds what was being done to the database's message; B_GravaClick then puts the note's number
  // in front and rolls back.
  try {
    for (o.First(); !o.Eof(); o.Next())
      Executa(
          "INSERT INTO NORVA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO (ID_NOTA_ENTRADA_ORD_COMP_GADO,"
          " SEQUENCIAL_NOTA_ENTRADA, ID_ORDEM_COMPRA_GADO)"
          " VALUES (NEXTVAL('NORVA_MAT.SQ_NOTA_ENTRADA_ORD_COMP_GADO'), :NOTA, :ORDEM)",
          {{"NOTA", Variant(chaveNotaGravacao_)}, {"ORDEM", NumeroOuNulo(o.FieldByName("ID_ORDEM_COMPRA_GADO"))}});
  } catch (const std::exception& e) {
    throw Exception(std::string(" - Operação não realizada! Problemas ao adicionar o Ordem de Compra de Animais!") +
                    e.what());
  }
}

// S20: one cost row per distribution row.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::GravaCustos() {
  // Runs after AgrupaItens, whose almoxarifadoReserva_ stands in for a share without a warehouse.
  // The filter is lifted so that the shares of all materials are written.
  TMemoryData& d = RxMDistribuicaoCusto;
  if (!d.Active()) return;
  d.SetFiltered(false);
  for (d.First(); !d.Eof(); d.Next()) {
    const double almoxarifado = Num(d.FieldByName("CodigoAlmoxarifado"));
    const std::string objeto = Trim(d.FieldByName("CodigoObjetoCusto").AsString());
    Executa(
        "INSERT INTO NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, CODIGO_MATERIAL,"
        " CODIGO_ALMOXARIFADO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, VALOR)"
        " VALUES (NEXTVAL('NORVA_MAT.SQ_OBJETO_CUSTO_ITEM_ENTRADA'), :MATERIAL, :ALMOXARIFADO, :NOTA, :OBJETO,"
        " :EMPENHO, :VALOR)",
        {{"MATERIAL", Variant(StrToFloatDef(d.FieldByName("ProdutoPara").AsString(), 0))},
         {"ALMOXARIFADO", Variant(almoxarifado != 0 ? almoxarifado : almoxarifadoReserva_)},
         {"NOTA", Variant(chaveNotaGravacao_)},
         {"OBJETO", objeto.empty() ? Variant() : Variant(StrToFloatDef(objeto, 0))},
         {"EMPENHO", NumeroOuNulo(d.FieldByName("CodigoContaContabil"))},
         {"VALOR", NumeroOuNulo(d.FieldByName("Valor"))}});
  }
}

// S21: each linked purchase order records the delivery; before the close-based settling
// starts, the server settles the order's quantities at once.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::GravaEntregasOrdensCompra() {
  // Each line of the memo is an order written as year, slash and number, such as "2024/15". Blank
  // lines are passed over, and a line that matches no order writes nothing.
  for (int i = 0; i < Memo_OrdemCompra->Lines().Count(); ++i) {
    const std::string linha = Trim(Memo_OrdemCompra->Lines()[i]);
    if (linha.empty()) continue;
    auto ordem = Consulta(
        "SELECT ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA FROM NORVA_MAT.ORDEM_COMPRA"
        " WHERE ANO_ORDEM_COMPRA || '/' || NUMERO_ORDEM_COMPRA = :ORDEM",
        {{"ORDEM", Variant(linha)}});
    for (ordem->First(); !ordem->Eof(); ordem->Next()) {
      Executa(
          "INSERT INTO NORVA_MAT.ORDEM_COMPRA_ENTREGUE (SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA)"
          " VALUES (:NOTA, :ANO, :NUMERO)",
          {{"NOTA", Variant(chaveNotaGravacao_)},
           {"ANO", ordem->Fields(0).Value()},
           {"NUMERO", ordem->Fields(1).Value()}});
      auto inicio = Consulta("SELECT INICIO_BAIXA_OC_FECHAMENTO FROM NORVA.CONFIG_NORVA", {});
      // Settles now when no start date is configured or the entry falls before it. With a start on
      // 10 March, a note entered on the 9th is settled here and one entered on the 10th is left to
      // the closing of the note.
      const bool baixaAgora = inicio->IsEmpty() || inicio->Fields(0).IsNull() ||
                              std::floor(edt_Data->Date()) < std::floor(inicio->Fields(0).AsDateTime());
      if (baixaAgora)
        Executa("BEGIN NORVA_MAT.pkg_nota_entrada.AtualizaOrdemCompra(:p_sequencial_nota_entrada); END;",
                {{"p_sequencial_nota_entrada", Variant(chaveNotaGravacao_)}});
    }
  }
}
