// The payment protocol: one printed form per payable title of the note (advances left out),
// three to an A4 page with a cut line between them, that travels with the paper note to the
// finance department.
#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"

#include "core/nota_entrada_antiga.h"
#include "core/rotinas_tela.h"
#include "framework/C_Preview.h"
#include "platform/db/field_rows.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

namespace {

// The titles' columns; Vinculo joins the title (T), its own note (N) and the link row.
std::string SqlTitulosProtocolo(const std::string& Origem, const std::string& Filtro) {
  // Both halves of the UNION in CriaProtocolo come from here, so they have the same columns in the
  // same order, as a UNION requires. Origem must bring in the titles under the alias T, and Filtro
  // must begin with AND because it is appended to the WHERE. The favoured party FV falls back to
  // the supplier when the title names none. NVL on ORIGEM keeps titles whose origin is null, which
  // a bare comparison with 'A' would drop.
  return "SELECT T.SEQUENCIAL_TITULO_PAGAR CHAVE, T.CODIGO_ESPECIE, T.NUMERO_TITULO TITULO, T.DATA_VENCIMENTO,\n"
         "       T.DATA_EMISSAO, T.CODIGO_EMPRESA, T.CODIGO_EMPRESA_LOCAL, T.CODIGO_BANCO, T.NUMERO_TITULO_BANCO,\n"
         "       NORVA.FORMATA_CNPJ(F.CGC) CNPJ_FORNECEDOR,\n"
         "       F.CODIGO_FORNECEDOR || ' - ' || F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR,\n"
         "       F.NOME_FANTASIA FANTASIA_FORNECEDOR, F.ENDERECO || ', ' || F.NUMERO ENDERECO_FORNECEDOR1,\n"
         "       'CEP ' || F.CEP || ' - ' || F.BAIRRO || ' - ' || F.CIDADE || ' - ' || F.UF ENDERECO_FORNECEDOR2,\n"
         "       N.ESPECIE, TO_CHAR(N.NOTA_ENTRADA) NOTA_ENTRADA, N.DATA_ENTRADA DATA_ENTRADA_NOTA,\n"
         "       C.SEQUENCIAL_CATEGORIA_ENTRADA || ' - ' || C.DESCRICAO CATEGORIA_NOTA,\n"
         "       T.VALOR VALOR_TITULO, N.VALOR_TOTAL VALOR_NOTA, T.OBSERVACAO, FV.NOME_VENDEDOR NOME_VENDEDOR_FAV,\n"
         "       CASE WHEN FV.CODIGO_BANCO IS NULL OR TO_NUMBER(FV.CODIGO_BANCO) = 0 THEN NULL\n"
         "            ELSE FV.CODIGO_BANCO || ' - ' || B.NOME END BANCO_FAV,\n"
         "       FV.CODIGO_AGENCIA CODIGO_AGENCIA_FAV, FV.DIGITO_AGENCIA DIGITO_AGENCIA_FAV,\n"
         "       FV.CONTA_CORRENTE CONTA_CORRENTE_FORNECEDOR_FAV, FV.DIGITO_CONTA_CORRENTE DIGITO_CONTA_CORRENTE_FAV\n"
         "  FROM " +
         Origem +
         "\n"
         "  JOIN NORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA\n"
         "  LEFT JOIN NORVA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = "
         "N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
         "  LEFT JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
         "  LEFT JOIN NORVA_MAT.FORNECEDOR FV ON FV.CODIGO_FORNECEDOR = NVL(T.CODIGO_FAVORECIDO, T.CODIGO_FORNECEDOR)\n"
         "  LEFT JOIN NORVA_FIN.BANCO B ON B.CODIGO_BANCO = TO_NUMBER(FV.CODIGO_BANCO)\n"
         " WHERE NVL(T.ORIGEM, ' ') <> 'A'\n" +
         Filtro;
}

}  // namespace

// Sets up the query and the layout of one form; btnProtocoloClick later opens the query and runs
// the report. The column aliases of SqlTitulosProtocolo are the contract between the two halves,
// since every data element below names one of them as text.
void TF_Nota_Entrada_Detalhe::CriaProtocolo() {
  // The first half takes titles that carry this note's key and have no row in VENCIMENTOS_NOTA;
  // the second takes titles that such a row links to this note, even when the title's own note is
  // another. UNION without ALL also merges identical rows, so a title linked twice to the note
  // prints once. Both halves use the same parameter name, which is set once before opening.
  Declara(Q_Protocolo,
          {.Sql = "SELECT /*PRG #1754*/ * FROM (\n" +
                  SqlTitulosProtocolo(
                      "NORVA_FIN.V_TITULO_PAGAR T",
                      "   AND T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                      "   AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.VENCIMENTOS_NOTA V\n"
                      "                    WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n") +
                  "UNION\n" +
                  SqlTitulosProtocolo(
                      "NORVA_MAT.VENCIMENTOS_NOTA VN\n"
                      "  JOIN NORVA_FIN.V_TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = VN.SEQUENCIAL_TITULO_PAGAR",
                      "   AND VN.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n") +
                  ") X ORDER BY DATA_VENCIMENTO"});

  ppProtocolo.Name = "ppProtocolo";
  ppProtocolo.PrinterSetup.DocumentName = "Protocolo de Pagamento";
  ppProtocolo.DataPipeline = &Q_Protocolo;
  ppProtocolo.BeforePrint = [this] { ppProtocoloBeforePrint(); };
  TppBand& detalhe = ppProtocolo.DetailBand();
  detalhe.Name = "ppDetailBand1";
  // Three bands take 3 x 94.742 = 284.226 of the 297 mm height of an A4 page. A change of height
  // that alters how many fit must be matched by the modulo 3 in ppDetailBand1BeforePrint.
  detalhe.Height = 94.742;
  detalhe.BeforePrint = [this] { ppDetailBand1BeforePrint(); };
  // The frame ends at 1 + 88 = 89, which leaves the cut line at 92 outside it but still inside the
  // band.
  TppShape* moldura = detalhe.Add<TppShape>("ppShape1");
  moldura->Left = 0;
  moldura->Top = 1;
  moldura->Width = 197.3;
  moldura->Height = 88;
  // Returns the label so that the caller can keep it, realign it or hide it per title. Bold also
  // raises the size from 8 to 12.
  auto rotulo = [&](const char* nome, const std::string& texto, double esquerda, double topo, double largura,
                    bool negrito = false) {
    TppLabel* l = detalhe.Add<TppLabel>(nome);
    l->Caption = texto;
    l->Left = esquerda;
    l->Top = topo;
    l->Width = largura;
    l->Height = 4.5;
    l->Font.Size = negrito ? 12 : 8;
    l->Font.Bold = negrito;
    return l;
  };
  // The field is bound by name, so campo has to match an alias of SqlTitulosProtocolo letter for
  // letter. The returned pointer lets the caller change the defaults, as the notes field does
  // below.
  auto dado = [&](const char* nome, const char* campo, double esquerda, double topo, double largura,
                  TTextAlign alinhamento = TTextAlign::Left) {
    TppDBText* t = detalhe.Add<TppDBText>(nome);
    t->DataField = campo;
    t->Left = esquerda;
    t->Top = topo;
    t->Width = largura;
    t->Height = 4.5;
    t->Font.Size = 8;
    t->Alignment = alinhamento;
    return t;
  };
  rotulo("ppLabelTitulo", "Protocolo de Pagamento", 60, 3, 80, true);
  rotulo("ppLabelVencimento", "Vencimento:", 3, 11, 20);
  dado("ppDBVencimento", "DATA_VENCIMENTO", 24, 11, 25);
  rotulo("ppLabelChave", "Chave:", 55, 11, 12);
  dado("ppDBChave", "CHAVE", 68, 11, 22);
  ppDBTitulo = dado("ppDBTitulo", "TITULO", 95, 11, 40);
  dado("ppDBEspecie", "ESPECIE", 136, 11, 12);
  dado("ppDBEspecieTitulo", "CODIGO_ESPECIE", 149, 11, 12);
  dado("ppDBValorTitulo", "VALOR_TITULO", 162, 11, 32, TTextAlign::Right);
  rotulo("ppLabelEmissao", "Emissão:", 3, 17, 20);
  dado("ppDBEmissao", "DATA_EMISSAO", 24, 17, 25);
  rotulo("ppLabelEmpresa", "Empresa:", 55, 17, 15);
  dado("ppDBEmpresa", "CODIGO_EMPRESA", 71, 17, 12);
  rotulo("ppLabelEmpresaLocal", "Empresa Local", 86, 17, 22);
  dado("ppDBEmpresaLocal", "CODIGO_EMPRESA_LOCAL", 109, 17, 12);
  rotulo("ppLabelBanco", "Banco:", 124, 17, 12);
  dado("ppDBBanco", "CODIGO_BANCO", 137, 17, 12);
  rotulo("ppLabelBoleto", "Número Boleto:", 150, 17, 24);
  dado("ppDBBoleto", "NUMERO_TITULO_BANCO", 150, 22, 44);
  rotulo("ppLabelCnpj", "CNPJ:", 3, 24, 12);
  dado("ppDBCnpj", "CNPJ_FORNECEDOR", 16, 24, 40);
  rotulo("ppLabelFornecedor", "Fornecedor:", 3, 29, 20);
  dado("ppDBFornecedor", "RAZAO_SOCIAL_FORNECEDOR", 24, 29, 120);
  dado("ppDBFantasia", "FANTASIA_FORNECEDOR", 24, 34, 120);
  dado("ppDBEndereco1", "ENDERECO_FORNECEDOR1", 24, 39, 160);
  dado("ppDBEndereco2", "ENDERECO_FORNECEDOR2", 24, 44, 160);
  rotulo("ppLabelNota", "Nota Entrada:", 3, 50, 22);
  ppDBNotaEntrada = dado("ppDBNotaEntrada", "NOTA_ENTRADA", 26, 50, 30);
  rotulo("ppLabelDataEntrada", "Data Entrada:", 60, 50, 22);
  dado("ppDBDataEntrada", "DATA_ENTRADA_NOTA", 83, 50, 25);
  rotulo("ppLabelCategoria", "Categoria:", 110, 50, 18);
  dado("ppDBCategoria", "CATEGORIA_NOTA", 129, 50, 65);
  rotulo("ppLabelValorNota", "Valor Nota:", 3, 55, 20);
  dado("ppDBValorNota", "VALOR_NOTA", 24, 55, 32, TTextAlign::Right);
  // Label and value are both kept as members because ppDetailBand1BeforePrint hides them together.
  ppLabelVendedor = rotulo("ppLabelVendedor", "Vendedor:", 60, 55, 18);
  ppDBVendedor = dado("ppDBVendedor", "NOME_VENDEDOR_FAV", 79, 55, 110);
  struct Banco {
    const char* nome;
    const char* texto;
    const char* nomeDado;
    const char* campo;
    double esquerda, largura;
  };
  const Banco banco[] = {
      {"ppLabelBancoFav", "Banco:", "ppDBBancoFav", "BANCO_FAV", 3, 60},
      {"ppLabelAgenciaFav", "Agência:", "ppDBAgenciaFav", "CODIGO_AGENCIA_FAV", 78, 18},
      {"ppLabelDigitoAgenciaFav", "Dígito:", "ppDBDigitoAgenciaFav", "DIGITO_AGENCIA_FAV", 112, 6},
      {"ppLabelContaFav", "Conta:", "ppDBContaFav", "CONTA_CORRENTE_FORNECEDOR_FAV", 132, 30},
      {"ppLabelDigitoContaFav", "Dígito:", "ppDBDigitoContaFav", "DIGITO_CONTA_CORRENTE_FAV", 178, 6},
  };
  // The value starts 14 after its label: the bank's goes from 17 to 77, just short of the next
  // label at 78. Labels and values all join RegiaoBancoFavorecido, so the whole row can be shown
  // or hidden at once; an element added outside this loop would stay visible.
  for (const Banco& b : banco) {
    RegiaoBancoFavorecido.push_back(rotulo(b.nome, b.texto, b.esquerda, 61, 14));
    RegiaoBancoFavorecido.push_back(dado(b.nomeDado, b.campo, b.esquerda + 14, 61, b.largura));
  }
  rotulo("ppLabelObservacoes", "Observações", 3, 67, 30);
  TppDBText* observacao = dado("ppDBObservacao", "OBSERVACAO", 3, 72, 190);
  // Long notes wrap inside a height of 8 instead of the usual 4.5, ending at 80, just above the
  // signature lines at 82.
  observacao->WordWrap = true;
  observacao->Height = 8;
  double esquerda = 10;
  // The lines start at 10, 75 and 140; the last ends at 190, within the frame's 197.3.
  for (const char* assinatura : {"Autorização", "Conferência", "Recepção"}) {
    TppLine* linha = detalhe.Add<TppLine>();
    linha->Left = esquerda;
    linha->Top = 82;
    linha->Width = 50;
    linha->Height = 1;
    rotulo("", assinatura, esquerda, 83.5, 50)->Alignment = TTextAlign::Center;
    esquerda += 65;
  }
  // Kept as a member because its visibility is decided again for each form.
  ppLine1 = detalhe.Add<TppLine>("ppLine1");
  ppLine1->Position = TppLinePosition::Bottom;
  ppLine1->Left = 0;
  ppLine1->Top = 92;
  ppLine1->Width = 197.3;
  ppLine1->Height = 1;
}

void TF_Nota_Entrada_Detalhe::btnProtocoloClick(TObject*) {
  // 1.
  Q_Protocolo.Close();
  // The parameter is set while the query is closed, so each click reads the titles of the current
  // note afresh.
  Q_Protocolo.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  Q_Protocolo.Open();
  // Moving to the last row makes the dataset fetch them all; First then returns the cursor so that
  // printing starts with the earliest due date.
  Q_Protocolo.Last();
  Q_Protocolo.First();
  // 2.
  if (Q_Protocolo.IsEmpty()) {
    // This early return does not reach the closes further down, so the query is closed here.
    Q_Protocolo.Close();
    MessageDlg("Não existe Protocolo a ser impresso!", mtWarning, {mbOK});
    return;
  }
  // 3. The query closes whether or not the preview works.
  try {
    ppProtocolo.DeviceType = TppDeviceType::Screen;
    ComponentPtr<TF_Preview> preview = MakeComponent<TF_Preview>(this);
    // The report reads its rows from Q_Protocolo through DataPipeline, so the query has to stay
    // open until Execute returns.
    preview->Execute(ppProtocolo);
  } catch (...) {
    Q_Protocolo.Close();
    throw;
  }
  Q_Protocolo.Close();
}

// Runs once the query is open, because the formats are set on its fields. The amounts are
// formatted first, so they keep their format even when the configuration is unavailable and the
// number masks are skipped.
void TF_Nota_Entrada_Detalhe::ppProtocoloBeforePrint() {
  // Without the reset a new run would inherit the old count: after four forms it would start at 4,
  // and its second form (5 % 3 = 2) would lose the cut line instead of the third.
  ProtocolosImpressos = 0;
  // Negative amounts print in parentheses instead of with a minus sign.
  for (const char* campo : {"VALOR_TITULO", "VALOR_NOTA"})
    if (TField* f = Q_Protocolo.FindField(campo)) f->DisplayFormat = "#,0.00;(#,0.00)";
  if (!::F_Nota_Entrada) return;
  TQuery& config = ::F_Nota_Entrada->Q_ConfigNorva();
  if (!config.Active()) config.Open();
  if (config.IsEmpty()) return;
  TField* titulo = Q_Protocolo.FindField("TITULO");
  TField* nota = Q_Protocolo.FindField("NOTA_ENTRADA");
  if (config.FieldByName("CODIGO_PAIS_EMPRESA").AsInteger() != 5860) {
    // A plain number, and nothing for 0.
    if (titulo) titulo->EditMask.clear();
    return;
  }
  // The 0 after the first semicolon of each mask means the hyphens are only displayed and are not
  // part of the value. The title's mask has one more group than the note's.
  if (nota) nota->EditMask = "000-###-#######;0;_";
  if (titulo) titulo->EditMask = "000-###-#######-#;0;";
}

// Three protocols fill a page: the third of each page needs no cut line below it.
void TF_Nota_Entrada_Detalhe::ppDetailBand1BeforePrint() {
  // The counter holds the forms already printed, so it is read before being raised: 0 and 1 show
  // the line, 2 hides it, and 3 shows it again on the next page.
  ppLine1->Visible = ProtocolosImpressos % 3 != 2;
  ++ProtocolosImpressos;
  // The same elements serve every title, so visibility is set both ways each time; otherwise one
  // title without a seller would hide the seller of those after it.
  const bool vendedor = !Q_Protocolo.FieldByName("NOME_VENDEDOR_FAV").AsString().empty();
  ppLabelVendedor->Visible = vendedor;
  ppDBVendedor->Visible = vendedor;
  // BANCO_FAV is null when the favoured party's bank code is null or 0. A code with no match in
  // BANCO still yields the code and a dash, so the bank row stays visible.
  const bool banco = !Q_Protocolo.FieldByName("BANCO_FAV").AsString().empty();
  for (TppElement* e : RegiaoBancoFavorecido) e->Visible = banco;
}
