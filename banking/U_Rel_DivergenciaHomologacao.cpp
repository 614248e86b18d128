/*
 * Builds a report of slip homologation divergences, each with its company, bank, branch, account
 * and charge species, and shows it in a preview window. The constructor declares the query and
 * lays out the bands once; Pr_ImprimeDivergenciaHomologacao then reopens the query, fills the
 * captions and runs the preview. The bands find their data by column alias, so an alias in the SQL
 * and the name passed to Campo have to change together. Texts known at print time go through the
 * kept pointers ppTitulo and ppUsuario, while the logo is loaded by the report's BeforePrint
 * event.
 */
#include "banking/U_Rel_DivergenciaHomologacao.h"

#include "core/lookup_routines.h"
#include "core/rotinas_tela.h"
#include "core/session_routines.h"
#include "framework/C_Preview.h"
#include "platform/base/exceptions.h"
#include "platform/report/elements.h"

#include <type_traits>

namespace {

// Text elements of this report print in 8 points.
template <class T>
T* Elemento(TppBand& banda, const std::string& nome, double left, double top, double width, double height) {
  T* e = banda.Add<T>(nome, left, top, width, height);
  // Lines and images have no font, so the size is set only for types derived from TppTextElement;
  // the test is made at compile time.
  if constexpr (std::is_base_of_v<TppTextElement, T>) e->Font.Size = 8;
  return e;
}

TppLabel* Rotulo(TppBand& banda, const std::string& nome, const std::string& texto, double left, double top,
                 double width, bool negrito = false) {
  TppLabel* l = Elemento<TppLabel>(banda, nome, left, top, width, 4.5);
  l->Caption = texto;
  l->Font.Bold = negrito;
  return l;
}

// The column name serves as the element's name too, and the text is bound to the data set passed
// in, which must outlive the report's use of it.
TppDBText* Campo(TppBand& banda, TDataSet& dados, const char* campo, double left, double top, double width) {
  TppDBText* t = Elemento<TppDBText>(banda, campo, left, top, width, 4.5);
  t->DataPipeline = &dados;
  t->DataField = campo;
  return t;
}

}  // namespace

TF_Rel_DivergenciaHomologacao::TF_Rel_DivergenciaHomologacao(TComponent* AOwner) : TFilter(AOwner) {
  SetName("F_Rel_DivergenciaHomologacao");
  SetCaption("Divergências Homologação Boleto");
  // The joins are inner ones: a divergence whose title, account, company, species, branch or bank
  // is missing does not print.
  Declara(
      Q_DivergenciaHomologacaoBoleto,
      {.Sql = "SELECT TO_CHAR(E.ID_ESPECIE_COBRANCA) || ' - ' || E.DESCRICAO ESPECIE_COBRANCA,\n"
              "       '(' || LPAD(TO_CHAR(F.CODIGO_EMPRESA), 2, '0') || ')' || F.RAZAO_SOCIAL EMPRESA,\n"
              "       TO_CHAR(B.CODIGO_BANCO) || ' - ' || B.NOME BANCO,\n"
              "       A.CODIGO_AGENCIA || ' - ' || A.NOME AGENCIA,\n"
              "       C.NUMERO_CONTA || '-' || C.DIGITO_CONTA || ' - ' || C.NOME CONTA_CORRENTE,\n"
              "       D.CAMPO_ALTERADO, D.VALOR_ANTIGO, D.VALOR_NOVO\n"
              "  FROM NORVA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO D\n"
              "  JOIN NORVA_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = D.SEQUENCIAL_CONTA_CORRENTE\n"
              "  JOIN NORVA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = D.SEQUENCIAL_TITULO_RECEBER\n"
              "  JOIN NORVA_FIS.EMPRESA F ON F.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
              "  JOIN NORVA_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = D.ID_ESPECIE_COBRANCA\n"
              "  JOIN NORVA_FIN.AGENCIA A ON A.CODIGO_BANCO = C.CODIGO_BANCO AND A.CODIGO_AGENCIA = C.CODIGO_AGENCIA\n"
              "  JOIN NORVA_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO\n"
              " ORDER BY D.CAMPO_ALTERADO"});
  MontaRelatorio();
}

void TF_Rel_DivergenciaHomologacao::MontaRelatorio() {
  TDataSet& q = Q_DivergenciaHomologacaoBoleto;
  ppRelatorio.Name = "ppRelatorio";
  ppRelatorio.PrinterSetup.DocumentName = "Divergências Homologação Boleto";
  ppRelatorio.DataPipeline = &q;

  TppBand& cabecalho = ppRelatorio.HeaderBand();
  // The column headings start at 38.5 and are 4.5 high, so they end at 43, inside the band.
  cabecalho.Height = 44;
  ppLogo = Elemento<TppImage>(cabecalho, "ppLogo", 0, 0, 40, 20);
  ppLogo->Stretch = true;
  ppTitulo = Rotulo(cabecalho, "ppTitulo", "", 45, 0, 150, true);
  // Replaces the 8 points given by Elemento; with height 6 the title ends above the first
  // identification row at 8.
  ppTitulo->Font.Size = 12;
  ppTitulo->Height = 6;
  struct {
    const char* rotulo;
    const char* campo;
  } constexpr Identificacao[] = {
      {"Empresa:", "EMPRESA"},
      {"Banco:", "BANCO"},
      {"Agência:", "AGENCIA"},
      {"Conta Corrente:", "CONTA_CORRENTE"},
      {"Espécie Cobrança:", "ESPECIE_COBRANCA"},
  };
  // Rows fall at 8, 13, 18, 23 and 28, the last ending at 32.5. A sixth at 33 would end at 37.5
  // and cross the line drawn at 37.
  double y = 8;
  for (const auto& linha : Identificacao) {
    Rotulo(cabecalho, "", linha.rotulo, 45, y, 26, true);
    Campo(cabecalho, q, linha.campo, 72, y, 120);
    y += 5;
  }
  Elemento<TppLine>(cabecalho, "", 0, 37, 197, 1);
  Rotulo(cabecalho, "", "Campo Alterado", 0, 38.5, 55, true);
  Rotulo(cabecalho, "", "Valor Antigo", 57, 38.5, 70, true);
  Rotulo(cabecalho, "", "Valor Novo", 128, 38.5, 70, true);

  TppBand& detalhe = ppRelatorio.DetailBand();
  detalhe.Height = 5;
  Campo(detalhe, q, "CAMPO_ALTERADO", 0, 0.5, 55);
  // Old and new values can be long, so they wrap and stretch. The first column ends at 57 + 69 =
  // 126, just short of the second at 128.
  for (auto [campo, left] : {std::pair{"VALOR_ANTIGO", 57.0}, std::pair{"VALOR_NOVO", 128.0}}) {
    TppDBText* valor = Campo(detalhe, q, campo, left, 0.5, 69);
    valor->WordWrap = true;
    valor->Stretch = true;
  }

  TppBand& rodape = ppRelatorio.FooterBand();
  rodape.Height = 8;
  Elemento<TppLine>(rodape, "", 0, 0.5, 197, 1);
  Rotulo(rodape, "", "Zentrova Software", 0, 2, 35);
  Rotulo(rodape, "", "Usuário:", 40, 2, 13);
  ppUsuario = Rotulo(rodape, "ppUsuario", "", 54, 2, 40);
  Rotulo(rodape, "", "Emissão:", 98, 2, 13);
  TppSystemVariable* emissao = Elemento<TppSystemVariable>(rodape, "ppEmissao", 112, 2, 30, 4.5);
  emissao->VarType = TppVarType::PrintDateTime;
  emissao->DisplayFormat = "dd/mm/yyyy h:nn";
  TppSystemVariable* pagina = Elemento<TppSystemVariable>(rodape, "ppPagina", 157, 2, 40, 4.5);
  pagina->VarType = TppVarType::PageNoDesc;
  pagina->Alignment = TTextAlign::Right;

  ppRelatorio.BeforePrint = [this] {
    if (!ppLogo->Visible || logoCarregado_) return;
    // Set before the attempt, so a logo that is absent or fails to load is not tried again on the
    // next print of this form.
    logoCarregado_ = true;
    try {
      if (std::unique_ptr<TBitmap> logo = LogotipoEmpresa()) ppLogo->LoadFromBytes(logo->Data());
    } catch (const Exception&) {
      // the report goes without the logo
    }
  };
}

void TF_Rel_DivergenciaHomologacao::Pr_ImprimeDivergenciaHomologacao() {
  // Closes the query on every way out, also when Open or the preview throws. The preview is
  // declared later and so is destroyed first, before its data is closed.
  struct TFecha {
    TQuery& q;
    ~TFecha() { q.Close(); }
  } fecha{Q_DivergenciaHomologacaoBoleto};
  // Open on a query still open would not read again; closing first makes each call show the
  // current rows.
  Q_DivergenciaHomologacaoBoleto.Close();
  Q_DivergenciaHomologacaoBoleto.Open();
  ppUsuario->Caption = UsuarioBanco();
  ppTitulo->Caption = "Divergências Homologação Boleto";
  ppRelatorio.DeviceType = TppDeviceType::Screen;
  ComponentPtr<TF_Preview> preview = MakeComponent<TF_Preview>(this);
  preview->Execute(ppRelatorio);
}
