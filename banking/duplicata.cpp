// The standard duplicate of the notes listed under key 8: one A4 page per receivable title with
// the same duplicate twice ("1ª Via", "2ª Via"). A title related to the note is worth its own
// value; one related only to the note's sales order stands for the whole note.
#include "banking/U_EdocImpressaoBoleto.h"

#include "core/rotinas_tela.h"
#include "platform/db/field.h"

#include <type_traits>

namespace {

// Height of one copy. The second copy is drawn this far below the first, so everything in a copy
// must end before 142.
constexpr double kAlturaVia = 142;

// Text elements of this report print in 8 points.
template <class T>
T* Elemento(TppBand& banda, const std::string& nome, double left, double top, double width, double height) {
  T* e = banda.Add<T>(nome, left, top, width, height);
  // The test is made at compile time, so shapes and images can be created here too without needing
  // a Font.
  if constexpr (std::is_base_of_v<TppTextElement, T>) e->Font.Size = 8;
  return e;
}

void Rotulo(TppBand& banda, const std::string& texto, double left, double top, double width, bool negrito = false) {
  TppLabel* l = Elemento<TppLabel>(banda, "", left, top, width, 4.5);
  l->Caption = texto;
  l->Font.Bold = negrito;
}

// The element is named after its field, so a field shown more than once gives several elements of
// one name. The returned pointer lets the caller change alignment, height or wrapping.
TppDBText* Campo(TppBand& banda, TDataSet& dados, const char* campo, double left, double top, double width) {
  TppDBText* t = Elemento<TppDBText>(banda, campo, left, top, width, 4.5);
  t->DataPipeline = &dados;
  t->DataField = campo;
  return t;
}

void Caixa(TppBand& banda, double left, double top, double width, double height) {
  Elemento<TppShape>(banda, "", left, top, width, height);
}

}  // namespace

// Builds the layout in code, each part placed from the one above through y, b, c and e, which are
// 0, 26, 50 and 88 in the first copy and 142 more in the second.
void TF_eDocImpressaoBoleto::MontaDuplicata() {
  // A title linked through the sales order counts only when that link names no note, so titles
  // tied to another note of the same order stay out. IN keeps a title with several matching links
  // to one row per note. X works out the value once, so the figure and the amount in words agree:
  // a title of 300 on a note of 1000 prints 300 when linked to the note and 1000 when linked only
  // by the order. A title without a customer still prints, while a note without titles gives no
  // page.
  Declara(
      Q_Duplicata,
      {.Sql =
           "SELECT /*PRG# 4410*/ E.RAZAO_SOCIAL NOME_EMPRESA,"
           "       TRIM(COALESCE(E.ENDERECO, '') || ', ' || COALESCE(E.NUMERO, '')) ENDERECO_EMPRESA,"
           "       E.BAIRRO BAIRRO_EMPRESA,"
           "       COALESCE(E.CIDADE, '') || ' - ' || COALESCE(E.UF, '') || '   Fone ' || COALESCE(E.TELEFONE, '') "
           "CIDADE_EMPRESA,"
           "       'Insc. CNPJ: ' || COALESCE(E.CGC, '') || '   Insc. Est.: ' || COALESCE(E.INSCRICAO_ESTADUAL, '') "
           "INSCRICOES_EMPRESA,"
           "       E.LOGOTIPO, N.NUMERO_NOTA NUMERO_FATURA, N.VALOR_TOTAL VALOR_FATURA,"
           "       T.NUMERO_TITULO NUMERO_DUPLICATA, X.VALOR_DUPLICATA, T.DATA_EMISSAO, T.DATA_VENCIMENTO,"
           "       T.DESCONTO, T.DATA_DESCONTO, C.RAZAO_SOCIAL SACADO, C.ENDERECO ENDERECO_SACADO, C.CIDADE "
           "CIDADE_SACADO,"
           "       C.UF UF_SACADO, C.CEP CEP_SACADO, NORVA.FORMATA_CNPJ(C.CGC) CNPJ_SACADO, C.INSCRICAO_ESTADUAL "
           "IE_SACADO,"
           "       '**' || NORVA.EXTENSO(X.VALOR_DUPLICATA) || '**' VALOR_EXTENSO,"
           "       'Reconheço (cemos) a exatidão desta DUPLICATA DE VENDA MERCANTIL, na importância acima que pagarei "
           "à '"
           "       || E.RAZAO_SOCIAL || '., ou à sua ordem na praça e vencimento acima indicados.' ACEITE\n"
           "  FROM NORVA_MAT.NOTA_SAIDA N\n"
           "  JOIN NORVA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER IN\n"
           "       (SELECT R.SEQUENCIAL_TITULO_RECEBER FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
           "         WHERE R.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"
           "            OR (R.SEQUENCIAL_NOTA_SAIDA IS NULL AND R.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO))\n"
           "  CROSS JOIN LATERAL (SELECT CASE WHEN EXISTS (SELECT 1 FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER D\n"
           "                                                WHERE D.SEQUENCIAL_TITULO_RECEBER = "
           "T.SEQUENCIAL_TITULO_RECEBER\n"
           "                                                  AND D.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA)\n"
           "                             THEN T.VALOR ELSE N.VALOR_TOTAL END VALOR_DUPLICATA) X\n"
           "  JOIN NORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
           "  LEFT JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE\n"
           " WHERE N.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 8)\n"
           "   AND N.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM NORVA.EMPRESAS_PERMITIDAS)\n"
           " ORDER BY C.RAZAO_SOCIAL, N.NUMERO_NOTA, T.DATA_VENCIMENTO"});
  // The formats are applied after opening, when the fields are there to be found; a field the
  // query does not return is skipped. The part after the semicolon is the format for negative
  // amounts.
  Q_Duplicata.AfterOpen = [](TDataSet& d) {
    for (const char* campo : {"VALOR_FATURA", "VALOR_DUPLICATA", "DESCONTO"})
      if (TField* f = d.FindField(campo)) f->DisplayFormat = "#,0.00;-#,0.00";
    for (const char* campo : {"DATA_EMISSAO", "DATA_VENCIMENTO", "DATA_DESCONTO"})
      if (TField* f = d.FindField(campo)) f->DisplayFormat = "dd/mm/yyyy";
  };

  ppRpDuplicata.Name = "ppRpDuplicata";
  ppRpDuplicata.PrinterSetup.DocumentName = "Duplicata";
  ppRpDuplicata.DataPipeline = &Q_Duplicata;
  TppBand& banda = ppRpDuplicata.DetailBand();
  // One query row fills one detail band, and the band holds both copies, so the two carry the same
  // data.
  banda.Height = 2 * kAlturaVia;
  TDataSet& q = Q_Duplicata;
  for (int via = 0; via < 2; ++via) {
    const double y = via * kAlturaVia;
    Rotulo(banda, via == 0 ? "1ª Via" : "2ª Via", 175, y, 22, true);
    TppImage* logo = Elemento<TppImage>(banda, "ppDBImageLogo", 0, y + 2, 30, 16);
    // Both images share the name that BeforePrint searches for; Tag tells the copies apart, 0 for
    // the first and 1 for the second.
    logo->Tag = via;
    Campo(banda, q, "NOME_EMPRESA", 35, y + 2, 130)->Font.Bold = true;
    Campo(banda, q, "ENDERECO_EMPRESA", 35, y + 7, 130);
    Campo(banda, q, "BAIRRO_EMPRESA", 35, y + 11, 130);
    Campo(banda, q, "CIDADE_EMPRESA", 35, y + 15, 130);
    Campo(banda, q, "INSCRICOES_EMPRESA", 35, y + 19, 130);

    // Invoice and duplicate boxes.
    const double b = y + 26;
    Caixa(banda, 0, b, 197, 16);
    Rotulo(banda, "F A T U R A", 2, b + 1, 45, true);
    Rotulo(banda, "Número", 2, b + 6, 20);
    Campo(banda, q, "NUMERO_FATURA", 2, b + 10, 20);
    Rotulo(banda, "Valor", 24, b + 6, 25);
    Campo(banda, q, "VALOR_FATURA", 24, b + 10, 25)->Alignment = TTextAlign::Right;
    Rotulo(banda, "D U P L I C A T A", 55, b + 1, 60, true);
    Rotulo(banda, "Valor", 55, b + 6, 25);
    Campo(banda, q, "VALOR_DUPLICATA", 55, b + 10, 25)->Alignment = TTextAlign::Right;
    Rotulo(banda, "N° Ordem", 85, b + 6, 30);
    Campo(banda, q, "NUMERO_DUPLICATA", 85, b + 10, 30);
    Rotulo(banda, "Emissão", 118, b + 6, 22);
    Campo(banda, q, "DATA_EMISSAO", 118, b + 10, 22);
    Rotulo(banda, "VENCIMENTO", 145, b + 6, 25, true);
    Campo(banda, q, "DATA_VENCIMENTO", 145, b + 10, 25);
    Rotulo(banda, "Desconto de ", 2, b + 18, 20);
    Campo(banda, q, "DESCONTO", 22, b + 18, 20);
    Rotulo(banda, "até", 44, b + 18, 8);
    Campo(banda, q, "DATA_DESCONTO", 52, b + 18, 22);
    // Stands beside the customer rows: their values end at 28 + 115 = 143, clear of the box's left
    // edge at 150.
    Caixa(banda, 150, b + 18, 47, 20);
    Rotulo(banda, "Para uso da Instituição Financeira", 151, b + 19, 45);

    // Customer.
    const double c = b + 24;
    // Eight rows 4.5 apart take 36, and the next part starts at c + 38, so a ninth row would need
    // that part moved down. The customer's city serves both as town and as place of payment.
    const std::pair<const char*, const char*> sacado[] = {
        {"Nome Sacado:", "SACADO"},        {"Endereço:", "ENDERECO_SACADO"}, {"Município:", "CIDADE_SACADO"},
        {"Estado:", "UF_SACADO"},          {"Cep:", "CEP_SACADO"},           {"Praça Pagto.:", "CIDADE_SACADO"},
        {"Insc. CNPJ N°:", "CNPJ_SACADO"}, {"Inscr. Est. N°:", "IE_SACADO"},
    };
    for (std::size_t i = 0; i < std::size(sacado); ++i) {
      Rotulo(banda, sacado[i].first, 2, c + 4.5 * static_cast<double>(i), 25);
      Campo(banda, q, sacado[i].second, 28, c + 4.5 * static_cast<double>(i), 115);
    }

    const double e = c + 38;
    Rotulo(banda, "VALOR POR", 2, e, 20, true);
    Rotulo(banda, "EXTENSO", 2, e + 4.5, 20, true);
    TppDBText* extenso = Campo(banda, q, "VALOR_EXTENSO", 24, e, 173);
    // Campo makes elements one line high. Twice that height with wrapping gives the amount in
    // words two lines, ending at e + 9, above the acceptance text at e + 11.
    extenso->Height = 9;
    extenso->WordWrap = true;
    TppDBText* aceite = Campo(banda, q, "ACEITE", 2, e + 11, 195);
    aceite->Height = 9;
    aceite->WordWrap = true;
    Rotulo(banda, "Em ______/_______/_______", 2, e + 24, 50);
    // This last row ends at e + 33, which is 121 in the first copy and so within its 142.
    Rotulo(banda, "Data do Aceite", 10, e + 28.5, 40);
    Rotulo(banda, "Assinatura do Sacado", 70, e + 28.5, 50);
    Rotulo(banda, "Assinatura do emitente", 140, e + 28.5, 50);
  }
  // The logo is read from the current row just before the band prints, because the listed notes
  // may belong to different companies. Both copies are reached by going through the band's
  // elements and matching type and name.
  ppRpDuplicata.DetailBand().BeforePrint = [this] {
    const std::string logo = Q_Duplicata.FieldByName("LOGOTIPO").AsString();
    for (const auto& el : ppRpDuplicata.DetailBand().Elements())
      if (auto* img = dynamic_cast<TppImage*>(el.get()); img && img->Name == "ppDBImageLogo") {
        // Without clearing, a company with no logo would print with the one loaded for an earlier
        // row.
        if (logo.empty())
          img->Clear();
        else
          img->LoadFromBytes(logo);
      }
  };
}
