// The older screens' import forms of the second and third generation over the demo
// documents: ExecutaWS with the caller's context, the taker of a CT-e, the header that the
// show loads, the missing issuer and the entry category typed by the clerk.
#include "xml_import/tests/importacao_fixture.h"

#include <memory>
#include <tuple>

#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V2.h"
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3.h"
#include "xml_import/entradas_importacao.h"

#include "core/call_registry.h"
#include "framework/C_PesquisaGlobal.h"
#include "platform/db/field_values.h"
#include "platform/ui/keys.h"
#include "platform/xml/document.h"

using namespace xml_import_testing;

namespace {

using TForma = TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
constexpr const char* ChaveNFe400 = "51261222904175000166550010001234561482130571";

class ImportacaoAntigaTest : public ImportacaoXmlTest {
protected:
  // The form made as the dialog makes it: its entry, the document, the context, ExecutaWS.
  TForma* Cria(const char* Nome, const std::string& xml, bool cte) {
    const std::string nome = Nome;
    TForm* f = (nome == "V3" ? CriaImportacaoXmlAntigaV3
                : nome == "V2"
                    ? CriaImportacaoXmlAntigaV2
                    : CriaImportacaoXmlAntiga<TF_Nota_Entrada_DE_PARA_Produtos>)({.Empresa = 1,
                                                                                  .ChaveNota = cte ? "" : ChaveNFe400,
                                                                                  .Tipo = cte ? "CTE" : "NFE",
                                                                                  .Documento = xml});
    return dynamic_cast<TForma*>(f);
  }
  // Shown modally; `passos` run on it, then "&Sair" (the close frees it).
  void Mostra(TForma* f, const std::function<void(recv::testing::FormScript&)>& passos) {
    auto& script = ui.OnForm(f->Name());
    passos(script);
    script.Click("B_Sair");
    f->ShowModal();
    f->Release();
    ui.Verify();
    Application->ProcessMessages();
    EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos_V3, nullptr);
    EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos_V2, nullptr);
  }
  static IImportacaoXmlAntiga& Antiga(TForm& f) { return dynamic_cast<IImportacaoXmlAntiga&>(f); }
};

TEST_F(ImportacaoAntigaTest, ExecutaWSHandsTheRecipientAndReadsTheIssuerAndTheTaker) {
  struct Caso {
    const char* forma;
    std::string xml;
    bool cte;
    const char *destinatario, *emitente, *tomador, *papel;
  };
  const Caso casos[] = {
      {"V3", Documento(NFe), false, "03487152000159", "22904175000166", "", ""},
      {"V3", Documento(NFe, {{"<CNPJ>03487152000159</CNPJ>", "<CPF>52998224725</CPF>"}}), false, "52998224725",
       "22904175000166", "", ""},
      {"V3", ChaveRefeita(Documento(NFe, {{"<CNPJ>22904175000166</CNPJ>", "<CPF>52998224725</CPF>"}})), false,
       "03487152000159", "52998224725", "", ""},
      {"V2", Documento("nfe310_quimica_mt.xml"), false, "03487152000159", "22904175000166", "", ""},
      {"V3", Documento(CTe), true, "03487152000159", "05832016000184", "03487152000159", "Destinatario"},
      {"V3", Documento(CTe, {{"<toma3><toma>3</toma></toma3>", "<toma3><toma>0</toma></toma3>"}}), true,
       "03487152000159", "05832016000184", "07621438000136", "Remetente"},
      {"V2", Documento("cte200_transportadora.xml"), true, "03487152000159", "05832016000184", "03487152000159",
       "Destinatario"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.forma) + " " + c.destinatario + " " + c.emitente + " " + c.papel);
    std::string recebido;
    TForm* criado = (std::string(c.forma) == "V3" ? CriaImportacaoXmlAntigaV3 : CriaImportacaoXmlAntigaV2)({});
    ComponentPtr<TForm> dono(criado);
    IImportacaoXmlAntiga& f = Antiga(*criado);
    f.Contexto.Cte = c.cte;
    f.Contexto.Empresa = 1;
    f.Contexto.Chave = c.cte ? "" : ChaveNFe400;
    f.Contexto.CNPJDestinatario = [&](const std::string& v) { recebido = v; };
    f.CarregaDocumento(c.xml);
    f.ExecutaWS();
    EXPECT_EQ(recebido, c.destinatario);
    EXPECT_EQ(f.Emitente(), c.emitente);
    EXPECT_EQ(f.CNPJEmitenteCTe, c.tomador);
    EXPECT_EQ(f.CNPJTipoCTe, c.papel);
    auto& forma = dynamic_cast<TForma&>(*criado);
    EXPECT_EQ(forma.UfEmpresa, "GO");
    EXPECT_EQ(forma.XMLDocument1.SaveToXML(), c.xml) << "the document is read, never changed";
  }
}

// An issuer with only a CPF: the unified forms' ExecutaWS reads it and the document the note
// stores stays as received (no empty CNPJ element is made in it).
TEST_F(ImportacaoAntigaTest, TheUnifiedExecutaWSReadsACpfIssuerWithoutChangingTheDocument) {
  const std::string cpf = "52998224725";
  struct Caso {
    const char* nome;
    std::string xml;
    std::function<ComponentPtr<TForma>()> cria;
  };
  const Caso casos[] = {
      {"V3_Novo", ChaveRefeita(Documento(NFe, {{"<CNPJ>22904175000166</CNPJ>", "<CPF>" + cpf + "</CPF>"}})),
       [] { return MakeComponent<TForma>(nullptr); }},
      {"V2_Novo",
       ChaveRefeita(Documento("nfe310_quimica_mt.xml", {{"<CNPJ>22904175000166</CNPJ>", "<CPF>" + cpf + "</CPF>"}})),
       [] { return ComponentPtr<TForma>(MakeComponent<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(nullptr).release()); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    ASSERT_EQ(c.xml.find("<emit><CNPJ>"), std::string::npos);
    ComponentPtr<TForma> f = c.cria();
    Liga(*f, c.xml, "NFE", 0);
    EXPECT_EQ(f->CNPJEmitente, cpf);
    EXPECT_EQ(f->XMLDocument1.SaveToXML(), c.xml);
  }
}

TEST_F(ImportacaoAntigaTest, TheTakerComesFromToma3ThenToma03AndOnlyItsCnpjIsRead) {
  struct Caso {
    const char* ide;
    const char *cnpj, *papel;
  };
  const Caso casos[] = {
      {"<toma3><toma>0</toma></toma3>", "11111111000111", "Remetente"},
      {"<toma3><toma>1</toma></toma3>", "22222222000122", "Expedidor"},
      {"<toma3><toma>2</toma></toma3>", "33333333000133", "Recebedor"},
      {"<toma03><toma>2</toma></toma03>", "33333333000133", "Recebedor"},
      {"<toma3><toma>3</toma></toma3>", "44444444000144", "Destinatario"},
      {"<toma4><toma>4</toma><CNPJ>55555555000155</CNPJ></toma4><toma03><toma>4</toma></toma03>", "55555555000155",
       "Tomador"},
      {"<toma3><toma></toma></toma3><toma03><toma>1</toma></toma03>", "22222222000122", "Expedidor"},
      {"<toma3><toma>9</toma></toma3>", "11111111000111", "Remetente"},
      {"", "11111111000111", "Remetente"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ide);
    TXMLDocument documento;
    const std::string xml =
        std::string("<infCte><ide>") + c.ide +
        "</ide><rem><CNPJ>11111111000111</CNPJ></rem><exped><CNPJ>22222222000122</CNPJ></exped>"
        "<receb><CNPJ>33333333000133</CNPJ></receb><dest><CNPJ>44444444000144</CNPJ></dest></infCte>";
    documento.LoadFromXML(xml);
    std::string papel;
    EXPECT_EQ(TomadorCTe(documento.DocumentElement(), papel), c.cnpj);
    EXPECT_EQ(papel, c.papel);
    EXPECT_EQ(documento.SaveToXML(), xml);
  }
  // A taker with a CPF only: no CNPJ.
  TXMLDocument documento;
  documento.LoadFromXML("<infCte><ide><toma3><toma>0</toma></toma3></ide><rem><CPF>52998224725</CPF></rem></infCte>");
  std::string papel;
  EXPECT_EQ(TomadorCTe(documento.DocumentElement(), papel), "");
}

TEST_F(ImportacaoAntigaTest, TheShowLoadsTheHeaderOfEachDocument) {
  struct Caso {
    const char* forma;
    std::string xml;
    bool cte;
    const char *documento, *remetente, *emissao, *chave;
    int altura;
    const char *pesoBruto, *especieVolume, *ufIni;
    int referenciados;
  };
  const Caso casos[] = {
      {"V3", Documento(NFe), false, "123456", "QUÍMICA SANTA LUZIA LTDA", "10/12/2026",
       "NFe51261222904175000166550010001234561482130571", 262, "", "", "", 0},
      {"V2", Documento("nfe310_quimica_mt.xml"), false, "65432", "QUÍMICA SANTA LUZIA LTDA", "18/06/2015",
       "NFe51150622904175000166550020000654321654321091", 262, "", "", "", 0},
      {"V3", Documento(CTe), true, "7755", "TRANSPORTADORA RIO VERDE LTDA", "11/12/2026",
       "52261205832016000184570010000077551775512342", 210, "0", "0", "GO", 2},
      {"V2", Documento("cte200_transportadora.xml"), true, "4421", "TRANSPORTADORA RIO VERDE LTDA", "20/06/2015",
       "52150605832016000184570010000044211442100019", 135, "0", "0", "", -1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.forma) + " " + c.documento);
    TForma* f = Cria(c.forma, c.xml, c.cte);
    ASSERT_NE(f, nullptr);
    Mostra(f, [&](recv::testing::FormScript& s) {
      s.Do([&](TForm& form) {
        auto& i = dynamic_cast<TForma&>(form);
        EXPECT_EQ(i.Caption(), std::string(c.forma) == "V3" ? "Importação de XML CTe 3.00 e NFe 4.00"
                                                            : "Importação de XML CTe 2.00 e NFe 3.10");
        EXPECT_EQ(i.L_Documento->Caption(), c.documento);
        EXPECT_EQ(i.L_Remetente->Caption(), c.remetente);
        EXPECT_EQ(i.edt_DataEmi->Text(), c.emissao);
        EXPECT_FALSE(i.edt_DataEmi->Enabled());
        EXPECT_EQ(i.ChaveAcessoNFe, c.chave);
        EXPECT_EQ(i.Especie, c.cte ? "57" : "55");
        EXPECT_EQ(i.cxGrid1->Height(), c.altura);
        EXPECT_EQ(i.grpDocReferenciados->Visible(), c.cte);
        EXPECT_EQ(i.pTituloPagar->Visible(), c.cte);
        EXPECT_EQ(i.btnPreview->Visible(), !c.cte);
        EXPECT_EQ(i.Memo_OrdemCompra->Visible(), !c.cte);
        EXPECT_FALSE(i.B_Novo->Visible());
        EXPECT_FALSE(i.B_Novo->Enabled());
        EXPECT_EQ(i.lbPreenchimento->Caption(), "");
        EXPECT_FALSE(i.cxGrid1->ColumnByFieldName("AliquotaIcmsDocumento")->Visible());
        EXPECT_EQ(i.TipoDocumento(), c.cte ? "CTe" : "NFe");
        EXPECT_TRUE(i.Confere);
        EXPECT_TRUE(i.edt_DataEmi->Focused() || i.edt_Data->Focused());
        if (c.cte) {
          EXPECT_EQ(i.PesoBruto, c.pesoBruto);
          EXPECT_EQ(i.EspVol, c.especieVolume);
        }
        if (c.referenciados >= 0) {
          EXPECT_EQ(i.RxMemoryDocRelacionados.RecordCount(), c.referenciados);
        }
        if (auto* v3 = dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos_V3*>(&form)) {
          EXPECT_EQ(v3->UFIni, c.ufIni);
          EXPECT_EQ(v3->UFFim, c.ufIni);
          EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos_V3, v3);
        } else {
          EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos_V2, &form);
        }
        EXPECT_EQ(i.XMLDocument1.SaveToXML(), c.xml) << "the document is read, never changed";
      });
    });
  }
  // The CT-e's referenced NF-e: the one the company holds (demo 86001) with its day, series and
  // number; the other with its key alone.
  TForma* cte = Cria("V3", Documento(CTe), true);
  Mostra(cte, [&](recv::testing::FormScript& s) {
    s.Do([&](TForm& form) {
      TMemoryData& d = dynamic_cast<TForma&>(form).RxMemoryDocRelacionados;
      std::vector<std::string> linhas;
      for (d.First(); !d.Eof(); d.Next())
        linhas.push_back(d.FieldByName("chaveacesso").AsString() + "|" + d.FieldByName("Nota").AsString() + "|" +
                         d.FieldByName("serie").AsString() + "|" + d.FieldByName("DataEmissao").AsString() + "|" +
                         d.FieldByName("Mod").AsString() + "|" + d.FieldByName("especie").AsString());
      EXPECT_EQ(linhas, (std::vector<std::string>{"52261207621438000136550010000481021104810219||||NFe|NFe",
                                                  "35261261584223000138550020000880011880019999|88001|2|" +
                                                      server.scalar("SELECT to_char(current_date - 9, 'DD/MM/YYYY')") +
                                                      "|NFe|NFe"}));
    });
  });
  // Three volumes of the NF-e: the weights and the species of the third.
  TForma* f = Cria("V3", Documento(NFe), false);
  Mostra(f, [&](recv::testing::FormScript& s) {
    s.Do([&](TForm& form) {
      auto& i = dynamic_cast<TForma&>(form);
      const std::string xml = Documento(NFe);
      const auto terceiro = xml.find("<vol>", xml.find("<vol>", xml.find("<vol>") + 1) + 1);
      EXPECT_EQ(i.PesoBruto, TextoDe(xml, "pesoB", terceiro));
      EXPECT_EQ(i.PesoLiquido, TextoDe(xml, "pesoL", terceiro));
      EXPECT_EQ(i.EspVol, TextoDe(xml, "esp", terceiro));
    });
  });
}

TEST_F(ImportacaoAntigaTest, AnUnknownIssuerStopsTheLoadAndTheFormOpensWithoutConfere) {
  TForma* f =
      Cria("V3", ChaveRefeita(Documento(NFe, {{"<CNPJ>22904175000166</CNPJ>", "<CNPJ>99999999000191</CNPJ>"}})), false);
  ui.ExpectMessage("Entidade não cadastrada").WithCaption("Importação XML").OfType(mtInformation);
  Mostra(f, [&](recv::testing::FormScript& s) {
    s.Do([](TForm& form) {
      auto& i = dynamic_cast<TForma&>(form);
      EXPECT_FALSE(i.Confere);
      EXPECT_EQ(i.L_Remetente->Caption(), "");
      EXPECT_EQ(i.edt_DataEmi->Text(), "");
      EXPECT_EQ(i.RxMTitulos.RecordCount(), 0);
    });
  });
}

TEST_F(ImportacaoAntigaTest, TheEntryCategoryTypedByTheClerk) {
  // An unregistered category: the box, the focus back, no items; 0 clears the description.
  for (const char* forma : {"V3", "V2", "V1"}) {
    SCOPED_TRACE(forma);
    const std::string nome = forma;
    TForma* f = Cria(forma,
                     Documento(nome == "V3"   ? NFe
                               : nome == "V2" ? "nfe310_quimica_mt.xml"
                                              : "nfe200_quimica_mt.xml"),
                     false);
    ui.ExpectMessage("Categoria de entrada não cadastrada").WithCaption(".:: Informação ::.").OfType(mtInformation);
    Mostra(f, [&](recv::testing::FormScript& s) {
      s.Type("edt_CategoriaEntrada", "99999")
          .Focus("edt_Data")
          .Do([](TForm& form) {
            auto& i = dynamic_cast<TForma&>(form);
            EXPECT_TRUE(i.edt_CategoriaEntrada->Focused());
            EXPECT_EQ(i.lblCategoria->Caption(), "");
            EXPECT_TRUE(i.SeqCategoriaEntrada.IsNull());
            EXPECT_EQ(i.RxMemoryData.RecordCount(), 0);
          })
          .Type("edt_CategoriaEntrada", "0")
          .Focus("edt_Data")
          .Do([](TForm& form) {
            auto& i = dynamic_cast<TForma&>(form);
            EXPECT_EQ(i.lblCategoria->Caption(), "");
            EXPECT_FALSE(i.cxGrid1->ColumnByFieldName("NotaRemessa")->Visible());
            EXPECT_EQ(i.RxMemoryData.RecordCount(), 0);
          });
    });
  }
}

}  // namespace

namespace {

// The first column of every row the search dialog lists, then the dialog cancelled.
std::function<void(TForm&)> Lista(std::vector<std::string>& linhas) {
  return [&linhas](TForm&) {
    TQuery& q = F_PesquisaGlobal5->Query;
    for (q.First(); !q.Eof(); q.Next()) linhas.push_back(q.Fields(0).AsString());
  };
}

TEST_F(ImportacaoAntigaTest, TheColumnLookupsListTheirRowsAndACancelGivesNothing) {
  struct Caso {
    int lista;
    const char* sql;  // the rows expected, as the statement of the lookup lists them
  };
  const Caso casos[] = {
      {0, "SELECT codigo_material FROM norva_mat.v_material WHERE situacao = 'D' ORDER BY 1"},
      {2, "SELECT codigo_situacao_tributaria FROM norva_fis.situacao_tributaria ORDER BY 1"},
      {3, "SELECT codigo_situacao_ipi FROM norva_fis.situacao_tributaria_ipi WHERE operacao = 'E' ORDER BY 1"},
      {4,
       "SELECT codigo_situacao_pis_cofins FROM norva_fis.situacao_tributaria_pis_cofins WHERE operacao = 'E' ORDER BY "
       "1"},
      {6, "SELECT codigo_fornecedor FROM norva_mat.fornecedor ORDER BY 1"},
  };
  for (const char* forma : {"V3", "V2"}) {
    TForma* f = Cria(forma, Documento(std::string(forma) == "V3" ? NFe : "nfe310_quimica_mt.xml"), false);
    ComponentPtr<TForm> dono(f);
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(forma) + " " + std::to_string(c.lista));
      std::vector<std::string> linhas;
      ui.OnForm("F_PesquisaGlobal5").Do(Lista(linhas)).Close();
      EXPECT_EQ(f->montaSqlPesquisaColuna(c.lista), "");
      ui.Verify();
      std::vector<std::string> esperadas;
      TQuery q("Q");
      q.DatabaseName = "Data_Base";
      q.SQL.SetText(c.sql);
      q.Open();
      for (; !q.Eof(); q.Next()) esperadas.push_back(q.Fields(0).AsString());
      ASSERT_FALSE(esperadas.empty());
      EXPECT_EQ(linhas, esperadas);
    }
    // No such list: no dialog, nothing chosen.
    EXPECT_EQ(f->montaSqlPesquisaColuna(11), "");
  }
}

}  // namespace

namespace {

TEST_F(ImportacaoAntigaTest, TheFirstValidCategoryLoadsTheItemsAndALaterOneKeepsThem) {
  struct Caso {
    const char* forma;
    const char* documento;
    double depois;  // the category in force after another one is typed
  };
  for (const Caso& c : {Caso{"V3", NFe, 60002}, Caso{"V2", "nfe310_quimica_mt.xml", 60001},
                        Caso{"V1", "nfe200_quimica_mt.xml", 60001}}) {
    SCOPED_TRACE(c.forma);
    TForma* f = Cria(c.forma, Documento(c.documento), false);
    int linhas = 0;
    Mostra(f, [&](recv::testing::FormScript& s) {
      s.Type("edt_CategoriaEntrada", "60001")
          .Focus("edt_Data")
          .Do([&](TForm& form) {
            auto& i = dynamic_cast<TForma&>(form);
            linhas = i.RxMemoryData.RecordCount();
            EXPECT_GT(linhas, 0);
            EXPECT_EQ(i.lblCategoria->Caption(), "COMPRA DE PRODUTOS QUÍMICOS (XML)");
            EXPECT_DOUBLE_EQ(i.SeqCategoriaEntrada.AsFloat(), 60001);
            EXPECT_DOUBLE_EQ(i.old_Categoria, 60001);
            EXPECT_GT(i.RxMTitulos.RecordCount(), 0);
          })
          .Type("edt_CategoriaEntrada", "60001")
          .Focus("edt_Data")
          .Type("edt_CategoriaEntrada", "60002")
          .Focus("edt_Data")
          .Do([&](TForm& form) {
            auto& i = dynamic_cast<TForma&>(form);
            EXPECT_EQ(i.RxMemoryData.RecordCount(), linhas) << "the items are not loaded again";
            EXPECT_DOUBLE_EQ(i.SeqCategoriaEntrada.AsFloat(), c.depois);
            EXPECT_DOUBLE_EQ(i.old_Categoria, 60001);
            EXPECT_NE(i.lblCategoria->Caption(), "COMPRA DE PRODUTOS QUÍMICOS (XML)");
          });
    });
  }
}

}  // namespace

namespace {

TEST_F(ImportacaoAntigaTest, F3InTheItemGridOpensOneLookupOnAnNFeAndNoneOnACTeColumnWithoutItsOwnKey) {
  struct Caso {
    const char* documento;
    bool cte;
    const char* categoria;
    int pesquisas;  // dialogs F3 opens in "Und" of the material (a column whose editor does not answer F3)
  };
  for (const Caso& c : {Caso{NFe, false, "60001", 1}, Caso{CTe, true, "60002", 0}}) {
    SCOPED_TRACE(c.documento);
    TForma* f = Cria("V3", Documento(c.documento), c.cte);
    for (int i = 0; i < c.pesquisas; ++i) ui.OnForm("F_PesquisaGlobal5").Close();
    // The material's own editor answers F3 itself: one dialog, on an NF-e as on a CT-e.
    ui.OnForm("F_PesquisaGlobal5").Close();
    Mostra(f, [&](recv::testing::FormScript& s) {
      s.Type("edt_CategoriaEntrada", c.categoria)
          .Focus("edt_Data")
          .Do([](TForm& form) { ASSERT_GT(dynamic_cast<TForma&>(form).RxMemoryData.RecordCount(), 0); })
          .ClickCell("cxGrid1", "UnidadeMaterial")
          .PressKey(VK_F3)
          .ClickCell("cxGrid1", "ProdutoPara")
          .PressKey(VK_F3);
    });
  }
}

// The item row the lookups read: its material and supplier CFOP, set as the load leaves them
// (the field handlers of a clerk's typing are the product tests' concern).
void LinhaAtual(TForma& f, const std::string& material, const std::string& cfopDe = "6102") {
  TMemoryData& t = f.RxMemoryData;
  TField& produto = t.FieldByName("ProdutoPara");
  auto valida = std::exchange(produto.OnValidate, nullptr);
  auto muda = std::exchange(produto.OnChange, nullptr);
  if (!t.Active()) t.Open();
  t.Append();
  produto.SetAsString(material);
  t.FieldByName("CfopDe").SetAsString(cfopDe);
  t.Post();
  produto.OnValidate = valida;
  produto.OnChange = muda;
}

// The first column of a statement's rows, sorted (a lookup's own order is not the point).
std::vector<std::string> Codigos(const std::string& sql) {
  std::vector<std::string> codigos;
  TQuery q("Q");
  q.DatabaseName = "Data_Base";
  q.SQL.SetText(sql);
  q.Open();
  for (; !q.Eof(); q.Next()) codigos.push_back(q.Fields(0).AsString());
  std::sort(codigos.begin(), codigos.end());
  return codigos;
}

// What lookup `lista` lists (sorted), the dialog cancelled.
std::vector<std::string> Listados(recv::testing::ScriptedDriver& ui, TForma& f, int lista) {
  std::vector<std::string> linhas;
  ui.OnForm("F_PesquisaGlobal5").Do(Lista(linhas)).Close();
  EXPECT_EQ(f.montaSqlPesquisaColuna(lista), "");
  ui.Verify();
  std::sort(linhas.begin(), linhas.end());
  return linhas;
}

using Codigos_t = std::vector<std::string>;

// Lookup 1, the entry CFOP: by the rule of the supplier CFOP's first digit, else by the
// issuer's supplier state against the company's (GO): inside "DE", outside or unknown "FE".
TEST_F(ImportacaoAntigaTest, TheCfopLookupFollowsTheRuleElseTheSuppliersState) {
  struct Caso {
    const char* nome;
    const char* cfopDe;
    const char* emitente;
    Codigos_t esperados;  // empty: the natures of that type
    const char* tipo;
  };
  const Caso casos[] = {
      {"rule 6 -> 2", "6102", "22904175000166",
       Codigos("SELECT codigo_natureza_operacao FROM norva_mat.natureza_operacao WHERE operacao = 'E'"
               " AND SUBSTR(codigo_natureza_operacao::text, 1, 1) = '2'"),
       nullptr},
      {"rule 5 -> 1", "5405", "22904175000166",
       Codigos("SELECT codigo_natureza_operacao FROM norva_mat.natureza_operacao WHERE operacao = 'E'"
               " AND SUBSTR(codigo_natureza_operacao::text, 1, 1) = '1'"),
       nullptr},
      {"no rule, supplier of MT", "1102", "22904175000166", {}, "FE"},
      {"no rule, supplier of GO", "1102", "07621438000136", {}, "DE"},
      {"no rule, issuer no supplier", "", "00000000000191", {}, "FE"},
  };
  for (const char* forma : {"V3", "V2"}) {
    TForma* f = Cria(forma, Documento(std::string(forma) == "V3" ? NFe : "nfe310_quimica_mt.xml"), false);
    ComponentPtr<TForm> dono(f);
    f->TipoDocumento() = "NFe";
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(forma) + " " + c.nome);
      f->RxMemoryData.Close();
      LinhaAtual(*f, "1402", c.cfopDe);
      f->CNPJEmitente = c.emitente;
      const Codigos_t esperados =
          c.tipo ? Codigos(std::string("SELECT codigo_natureza_operacao FROM norva_mat.natureza_operacao"
                                       " WHERE operacao = 'E' AND tipo_natureza = '") +
                           c.tipo + "'")
                 : c.esperados;
      ASSERT_FALSE(esperados.empty());
      EXPECT_EQ(Listados(ui, *f, 1), esperados);
    }
  }
  // The GO supplier's entity under another CNPJ: the third generation finds the supplier
  // through the entity (none: "FE"), the second by the supplier's own CGC ("DE").
  server.exec("UPDATE norva_ven.entidade SET cpf_cnpj = '99888777000166' WHERE cpf_cnpj = '07621438000136'");
  for (const auto& [forma, tipo] : {std::pair{"V3", "FE"}, std::pair{"V2", "DE"}}) {
    SCOPED_TRACE(forma);
    TForma* f = Cria(forma, Documento(std::string(forma) == "V3" ? NFe : "nfe310_quimica_mt.xml"), false);
    ComponentPtr<TForm> dono(f);
    f->TipoDocumento() = "NFe";
    LinhaAtual(*f, "1402", "1102");
    f->CNPJEmitente = "07621438000136";
    EXPECT_EQ(Listados(ui, *f, 1),
              Codigos(std::string("SELECT codigo_natureza_operacao FROM norva_mat.natureza_operacao"
                                  " WHERE operacao = 'E' AND tipo_natureza = '") +
                      tipo + "'"));
  }
}

// Lookups 5, 7, 8 and 10 by the current row's material (and the issuer's supplier for 10):
// warehouses of the company holding it, units it converts from, the ledger accounts its
// group allows, the storage remittances to the supplier of it.
TEST_F(ImportacaoAntigaTest, TheMaterialLookupsListWhatTheRowsMaterialAllows) {
  const Codigos_t todasContas = Codigos(
      "SELECT DISTINCT p.codigo_empenho FROM norva_ger.empenho p JOIN norva_ger.grupo_empenho g"
      " ON g.codigo_grupo_empenho = p.codigo_grupo_empenho WHERE p.ativo = 1 AND g.tipo IN ('D', 'I')");
  ASSERT_GT(todasContas.size(), 3u);
  struct Caso {
    int lista;
    const char* material;
    double fornecedor;
    Codigos_t esperados;
  };
  const Caso casos[] = {
      // 5: company 1's warehouses holding a stock row of it (1403's warehouse 1403 is company 2's).
      {5, "1403", 2004, {"1401"}},
      {5, "4501", 2004, {"3001"}},
      {5, "86001", 2004, {}},
      // 7: the units of its conversions.
      {7, "1403", 2004, {"CX", "KG", "UN"}},
      {7, "1402", 2004, {"KG", "SC"}},
      {7, "86001", 2004, {}},
      // 8: the group's own account; the family and group's list; every account.
      {8, "4502", 2004, {"4502"}},
      {8, "86001", 2004, {"4501", "4503"}},
      {8, "4501", 2004, todasContas},
      // 10: issued storage remittances of it to the supplier's client (15201: the older items'
      // demo return of salt).
      {10, "1402", 2002, {"15201", "86001"}},
      {10, "1403", 2002, {}},
      {10, "1402", 2004, {}},
  };
  TForma* f = Cria("V3", Documento(NFe), false);
  ComponentPtr<TForm> dono(f);
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.lista) + " " + c.material + " " + std::to_string(c.fornecedor));
    f->RxMemoryData.Close();
    LinhaAtual(*f, c.material);
    f->codigo_fornecedor = c.fornecedor;
    EXPECT_EQ(Listados(ui, *f, c.lista), c.esperados);
  }
}

// Lookup 9: the login's active cost objects; only those linked to the distribution row's
// account when it has more than one.
TEST_F(ImportacaoAntigaTest, TheCostObjectLookupNarrowsToTheAccountsObjects) {
  // Object 4501 is not the login's here (the demo grants it for the sister notes).
  server.exec(
      "DELETE FROM norva_ger.objeto_custo_funcionario x USING norva_rh.funcionario u"
      " WHERE u.codigo_funcionario = x.codigo_funcionario AND x.codigo_objeto_custo = 4501"
      " AND UPPER(u.username) = UPPER(USER)");
  const Codigos_t doUsuario = Codigos(
      "SELECT o.codigo_objeto_custo FROM norva_ger.objeto_custo o WHERE o.ativo = 1 AND EXISTS (SELECT 1"
      " FROM norva_ger.objeto_custo_funcionario x JOIN norva_rh.funcionario u ON u.codigo_funcionario ="
      " x.codigo_funcionario WHERE x.codigo_objeto_custo = o.codigo_objeto_custo AND UPPER(u.username) = UPPER(USER))");
  ASSERT_GE(doUsuario.size(), 2u);
  ASSERT_TRUE(std::find(doUsuario.begin(), doUsuario.end(), "4501") == doUsuario.end());
  struct Caso {
    double conta;
    Codigos_t esperados;
  };
  const Caso casos[] = {
      {4502, doUsuario},   // one linked object
      {86001, {"40001"}},  // two: 4501 (not the login's) and 40001
      {0, doUsuario},      // no account chosen
  };
  TForma* f = Cria("V3", Documento(NFe), false);
  ComponentPtr<TForm> dono(f);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.conta);
    TMemoryData& d = f->RxMDistribuicaoCusto;
    d.Close();
    d.Open();
    d.Append();
    auto muda = std::exchange(d.FieldByName("CodigoContaContabil").OnChange, nullptr);
    if (c.conta) d.FieldByName("CodigoContaContabil").SetAsFloat(c.conta);
    d.FieldByName("CodigoContaContabil").OnChange = muda;
    // The row as the clerk is typing it (its value still to come).
    EXPECT_EQ(Listados(ui, *f, 9), c.esperados);
  }
}

// The divergence print (hidden "&Imprimir Divergencias") lists the company's divergences of
// today whatever their hour, none of yesterday or tomorrow.
TEST_F(ImportacaoAntigaTest, TheDivergencePreviewTakesTheDayOfTheImport) {
  server.exec(
      "DELETE FROM norva_mat.divergencia_xml;"
      "INSERT INTO norva_mat.divergencia_xml (id_divergencia_xml, data_importacao, usuario_importacao, chave_nfe,"
      " codigo_empresa, codigo_retorno_sefaz) VALUES"
      " (1, current_date, 'MSLIMA', 'HOJE-0000', 1, 611),"
      " (2, current_date + interval '10 hour', 'MSLIMA', 'HOJE-1000', 1, 611),"
      " (3, current_date + interval '23 hour 59 minute 59 second', 'MSLIMA', 'HOJE-2359', 1, 539),"
      " (4, current_date - interval '1 second', 'MSLIMA', 'ONTEM', 1, 611),"
      " (5, current_date + 1, 'MSLIMA', 'AMANHA', 1, 611),"
      " (6, current_date + interval '10 hour', 'MSLIMA', 'OUTRA-EMPRESA', 2, 611)");
  for (const char* forma : {"V3", "V2"}) {
    SCOPED_TRACE(forma);
    TForma* f = Cria(forma, Documento(std::string(forma) == "V3" ? NFe : "nfe310_quimica_mt.xml"), false);
    ComponentPtr<TForm> dono(f);
    std::vector<std::string> chaves;
    ui.OnForm("F_Preview")
        .Do([&](TForm&) {
          for (f->Q_Divergencia.First(); !f->Q_Divergencia.Eof(); f->Q_Divergencia.Next())
            chaves.push_back(f->Q_Divergencia.FieldByName("CHAVE_NFE").AsString());
        })
        .Click("B_Sair");
    f->B_NovoClick(f->B_Novo);
    ui.Verify();
    EXPECT_EQ(chaves, (std::vector<std::string>{"HOJE-0000", "HOJE-1000", "HOJE-2359"}));
  }
}

// The MT supplier's family beyond the demo's two open orders: its Rondonópolis branch with an
// open order in dollars, and orders the search leaves out: fully received, not sent, item not
// approved, closed by hand, not approved, of company 2, of another supplier.
constexpr const char* kOrdensFamilia = R"SQL(
INSERT INTO norva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, cgc_matriz, uf)
VALUES (86001, 'QUÍMICA SANTA LUZIA LTDA - FILIAL RONDONÓPOLIS', '22904175000247', '22904175000166', 'MT')
ON CONFLICT (codigo_fornecedor) DO NOTHING;
INSERT INTO norva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, codigo_empresa, codigo_fornecedor,
  data_emissao, previsao_entrega, valor_total, codigo_indice, enviada, aprovado, direta, data_baixa)
VALUES
  (2026, 86001, 1, 86001, current_date - 12, current_date + 8, 200.00, 2, 1, 'S', 0, NULL),
  (2026, 86002, 1, 2004, current_date - 40, current_date - 20, 300.00, 1, 1, 'S', 0, NULL),
  (2026, 86003, 1, 2004, current_date - 3, current_date + 20, 300.00, 1, 0, 'S', 0, NULL),
  (2026, 86004, 1, 2004, current_date - 3, current_date + 20, 300.00, 1, 1, 'S', 0, NULL),
  (2026, 86005, 1, 2004, current_date - 30, current_date - 10, 300.00, 1, 1, 'S', 0, current_date - 1),
  (2026, 86006, 1, 2004, current_date - 3, current_date + 20, 300.00, 1, 1, 'N', 0, NULL),
  (2026, 86007, 2, 2004, current_date - 3, current_date + 20, 300.00, 1, 1, 'S', 0, NULL),
  (2026, 86008, 1, 2001, current_date - 3, current_date + 20, 300.00, 1, 1, 'S', 0, NULL)
ON CONFLICT DO NOTHING;
INSERT INTO norva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material,
  quantidade, quantidade_recebida, valor_unitario, valor_total, aprovado)
VALUES
  (86001, 2026, 86001, 1402, 40, 10, 5.00, 200.00, 1),
  (86002, 2026, 86002, 1402, 60, 60, 5.00, 300.00, 1),
  (86003, 2026, 86003, 1402, 60, 0, 5.00, 300.00, 1),
  (86004, 2026, 86004, 1402, 60, 0, 5.00, 300.00, 0),
  (86005, 2026, 86005, 1402, 60, 0, 5.00, 300.00, 1),
  (86006, 2026, 86006, 1402, 60, 0, 5.00, 300.00, 1),
  (86007, 2026, 86007, 1402, 60, 0, 5.00, 300.00, 1),
  (86008, 2026, 86008, 1402, 60, 0, 5.00, 300.00, 1)
ON CONFLICT DO NOTHING;
)SQL";

// Picks, in the open search, the row whose column `coluna` reads `valor`.
std::function<void(TForm&)> EscolheOrdem(const std::string& valor) {
  return [valor](TForm&) {
    TQuery& q = F_PesquisaGlobal->Query;
    for (q.First(); !q.Eof(); q.Next())
      if (q.Fields(1).AsString() == valor) return;
    FAIL() << valor;
  };
}

// "..." beside the header's order list, on either older form.
void ClicaOrdemCompra(TForma& f) {
  if (auto* v3 = dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos_V3*>(&f))
    v3->B_OrdemCompra->OnClick(v3->B_OrdemCompra);
  else if (auto* v2 = dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos_V2*>(&f))
    v2->B_OrdemCompra->OnClick(v2->B_OrdemCompra);
}

std::string LinhasMemo(TForma& f) {
  std::string texto;
  for (int i = 0; i < f.Memo_OrdemCompra->Lines().Count(); ++i)
    texto += (i ? "," : "") + f.Memo_OrdemCompra->Lines()[i];
  return texto;
}

class OrdemCompraAntigaTest : public ImportacaoAntigaTest {
protected:
  OrdemCompraAntigaTest() {
    if (!F_PesquisaGlobal) {
      Application->CreateForm(F_PesquisaGlobal);
      criouGlobal = true;
    }
    server.exec(kOrdensFamilia);
  }
  ~OrdemCompraAntigaTest() override {
    if (criouGlobal && F_PesquisaGlobal) {
      F_PesquisaGlobal->Free();
      F_PesquisaGlobal = nullptr;
    }
  }
  bool criouGlobal = false;
};

// The search (every generation): the open orders of the issuer's supplier family (itself, its
// head office, its branches, the head office's other branches) at the index's value of the
// entry date, one row per order, "Documento" returned, no word search.
TEST_F(OrdemCompraAntigaTest, TheSearchListsTheSupplierFamilysOpenOrders) {
  struct Caso {
    const char* emitente;
    const char* linhas;  // order | value | pending
  };
  const Caso casos[] = {
      {"22904175000166", "2026/63001|1.500,00|1.500,00; 2026/63002|900,00|900,00; 2026/86001|1.026,80|770,10"},
      {"22904175000247", "2026/63001|1.500,00|1.500,00; 2026/63002|900,00|900,00; 2026/86001|1.026,80|770,10"},
      {"07621438000136", "2026/86008|300,00|300,00"},
      {"00000000000191", ""},
  };
  const struct {
    const char* forma;
    const char* documento;
  } formas[] = {{"V3", NFe}, {"V2", "nfe310_quimica_mt.xml"}, {"V1", "nfe200_quimica_mt.xml"}};
  for (const auto& [forma, documento] : formas) {
    TForma* f = Cria(forma, Documento(documento), false);
    ComponentPtr<TForm> dono(f);
    f->edt_Data->SetDate(Date());
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(forma) + " " + c.emitente);
      f->CNPJEmitente = c.emitente;
      ui.OnForm("F_PesquisaGlobal")
          .Do([&](TForm&) {
            std::string texto;
            TQuery& q = F_PesquisaGlobal->Query;
            for (q.First(); !q.Eof(); q.Next())
              texto += std::string(texto.empty() ? "" : "; ") + Trim(q.Fields(0).AsString()) + "|" +
                       Trim(q.Fields(6).AsString()) + "|" + Trim(q.Fields(7).AsString());
            EXPECT_EQ(texto, c.linhas);
            EXPECT_EQ(F_PesquisaGlobal->ResultField, 2);
            EXPECT_FALSE(F_PesquisaGlobal->WordSearch);
            EXPECT_EQ(F_PesquisaGlobal->Width(), 750);
          })
          .Close();
      ClicaOrdemCompra(*f);
      ui.Verify();
      EXPECT_EQ(LinhasMemo(*f), "") << "a cancel adds nothing";
    }
  }
  // An index without a value, or worth 0 on the day, counts the order at face value.
  server.exec(
      "INSERT INTO norva_fin.indice (codigo_indice, descricao) VALUES (86001, 'ÍNDICE SEM COTAÇÃO');"
      "INSERT INTO norva_fin.valor_indice (codigo_indice, data, valor) VALUES (86001, current_date - 1, 0);"
      "UPDATE norva_mat.ordem_compra SET codigo_indice = 86001 WHERE numero_ordem_compra = 63001;"
      "UPDATE norva_mat.ordem_compra SET codigo_indice = NULL WHERE numero_ordem_compra = 63002");
  TForma* f = Cria("V3", Documento(NFe), false);
  ComponentPtr<TForm> dono(f);
  f->edt_Data->SetDate(Date());
  ui.OnForm("F_PesquisaGlobal")
      .Do([&](TForm&) {
        TQuery& q = F_PesquisaGlobal->Query;
        q.First();
        EXPECT_EQ(Trim(q.Fields(6).AsString()), "1.500,00");
        q.Next();
        EXPECT_EQ(Trim(q.Fields(6).AsString()), "900,00");
      })
      .Close();
  ClicaOrdemCompra(*f);
  ui.Verify();
}

// The clerk's picks: each appended as its document number (twice when picked twice), the
// list cleared by "X"; the document's own orders merged once the first category loads the
// items (distinct, an unknown reference dropped).
TEST_F(OrdemCompraAntigaTest, PicksAreAppendedClearedAndMergedWithTheDocumentsOrders) {
  struct Caso {
    const char* forma;
    std::string xml;
    const char* depois;  // the list after the category
  };
  const Caso casos[] = {
      {"V3",
       Documento(NFe, {{"<xPed>2026/15</xPed>", "<xPed>2026/63001</xPed>"},
                       {"<xPed>2026/15</xPed>", "<xPed>2026/86001</xPed>"}}),
       "2026/63001,2026/86001"},
      {"V2", Documento("nfe310_quimica_mt.xml", {{"<xPed>2023/1540</xPed>", "<xPed>2026/63001</xPed>"}}), "2026/63001"},
      {"V3", Documento(NFe), "2026/63001"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.forma);
    TForma* f = Cria(c.forma, c.xml, false);
    Mostra(f, [&](recv::testing::FormScript& s) {
      s.Do([&](TForm&) {
         f->edt_Data->SetDate(Date());
         for (const char* ordem : {"2026/63002", "2026/63002"}) {
           ui.OnForm("F_PesquisaGlobal").Do(EscolheOrdem(ordem)).Click("B_OK");
           ClicaOrdemCompra(*f);
         }
         EXPECT_EQ(LinhasMemo(*f), "2026/63002,2026/63002");
       })
          .Click("B_LimpaOC")
          .Do([&](TForm&) {
            EXPECT_EQ(LinhasMemo(*f), "");
            ui.OnForm("F_PesquisaGlobal").Do(EscolheOrdem("2026/63001")).Click("B_OK");
            ClicaOrdemCompra(*f);
          })
          .Type("edt_CategoriaEntrada", "60001")
          .Focus("edt_Data")
          .Do([&](TForm&) { EXPECT_EQ(LinhasMemo(*f), c.depois); });
    });
  }
}

// What the link decides elsewhere, over the demo orders (63001 direct, 63002 not): the
// direct flag of the first linked order, the order of a document reference, the category's
// mandatory order, the stock check's box with the codes in plain form.
TEST_F(OrdemCompraAntigaTest, TheLinksFlagsReferencesMandatoryOrderAndStockCheck) {
  auto* f = dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos_V3*>(Cria("V3", Documento(NFe), false));
  ComponentPtr<TForm> dono(f);
  struct Direta {
    std::vector<std::string> linhas;
    int esperado;
  };
  for (const Direta& c : {Direta{{}, 0}, Direta{{"2026/63001"}, 1}, Direta{{"2026/63002"}, 0},
                          Direta{{"2026/63002", "2026/63001"}, 1}, Direta{{"  ", "2026/99999"}, 0}}) {
    SCOPED_TRACE(c.linhas.size());
    f->Memo_OrdemCompra->Lines().Clear();
    for (const auto& l : c.linhas) f->Memo_OrdemCompra->Lines().Add(l);
    f->ordemCompraDireta = 7;
    f->verificaOrdemCompraDireta();
    EXPECT_EQ(f->ordemCompraDireta, c.esperado);
  }
  // (Two orders: the first by year and number decides, whatever the list's order.)
  // Year in characters 1-4, number from the sixth: any separator; an unknown order gives nothing.
  for (const auto& [referencia, ordem] : {std::pair{"2026/63002", "2026/63002"}, std::pair{"2026-63002", "2026/63002"},
                                          std::pair{"2026", ""}, std::pair{"2026/12345", ""}, std::pair{"", ""}}) {
    SCOPED_TRACE(referencia);
    EXPECT_EQ(f->retornaNumeroOrdem(referencia), ordem);
  }
  server.exec(
      "UPDATE norva_mat.categoria_nota_entrada SET obrigatorio_ordem_compra = 1 WHERE sequencial_categoria_entrada = "
      "60001;"
      "UPDATE norva_mat.categoria_nota_entrada SET obrigatorio_ordem_compra = 0 WHERE sequencial_categoria_entrada = "
      "60002");
  for (const auto& [categoria, exige] :
       {std::pair{60001.0, true}, std::pair{60002.0, false}, std::pair{60003.0, false}, std::pair{99999.0, false}}) {
    SCOPED_TRACE(categoria);
    EXPECT_EQ(f->categoriaExigeOrdemCompra(categoria), exige);
  }
  EXPECT_TRUE(f->verificaEstoqueAlmoxarifado(1403, 1401));
  ui.ExpectMessage(
      "ATENÇÃO: O almoxarifado 3 não está permitido para o material/produto 12!\r\n"
      "Verifique no Cadastro de Materiais, aba Estoque, os almoxarifados permitidos.");
  EXPECT_FALSE(f->verificaEstoqueAlmoxarifado(12, 3));
  ui.Verify();
}

// A clerk at the older forms' item grid over the demo NF-e, the purchase category typed: codes
// typed into the PARA cells and left with Tab. A refused code shows its box and the row keeps
// what it had (the store that met it ends silently). F3 in the material cell opens its lookup.
TEST_F(ImportacaoAntigaTest, CodesTypedIntoTheGridAreCheckedAsTheClerkLeavesTheCell) {
  struct Caso {
    const char* campo;
    const char* digitado;
    const char* caixa;  // a fragment of the refusal's box; null when accepted
  };
  const Caso casos[] = {
      {"ProdutoPara", "1402", nullptr},
      {"ProdutoPara", "999999", "Material não existe ou está bloqueado!"},
      {"CfopPara", "2101", nullptr},
      {"IcmsPara", "999", "ICMS inválido."},
      {"IcmsPara", "090", nullptr},
      {"IpiPara", "99", "IPI inválido."},
      {"CofinsPara", "99", "PIS/Cofins inválido."},
  };
  for (const char* forma : {"V3", "V2"}) {
    SCOPED_TRACE(forma);
    TForma* f = Cria(forma, Documento(std::string(forma) == "V3" ? NFe : "nfe310_quimica_mt.xml"), false);
    Mostra(f, [&](recv::testing::FormScript& s) {
      s.Type("edt_Data", FormatDateTime("dd/mm/yyyy", Date()))
          .Type("edt_CategoriaEntrada", "60001")
          .Focus("edt_Data")
          .Do([&](TForm&) {
            ASSERT_GT(f->RxMemoryData.RecordCount(), 0);
            f->RxMemoryData.First();
          });
      for (const Caso& c : casos) {
        auto antes = std::make_shared<std::string>();
        s.Do([f, antes, c](TForm&) { *antes = f->RxMemoryData.FieldByName(c.campo).AsString(); })
            .TypeIntoCell("cxGrid1", c.campo, c.digitado)
            .PressKey(VK_TAB);
        if (c.caixa) {
          ui.ExpectMessageContaining(c.caixa);
          s.Do([f, antes, c](TForm&) {
            TMemoryData& t = f->RxMemoryData;
            if (t.State() == dsEdit) t.Cancel();
            EXPECT_EQ(t.FieldByName(c.campo).AsString(), *antes) << c.campo << " " << c.digitado;
          });
        } else {
          s.Do([f, c](TForm&) {
            TMemoryData& t = f->RxMemoryData;
            if (t.State() == dsEdit) t.Post();
            EXPECT_EQ(t.FieldByName(c.campo).AsString(), c.digitado);
          });
        }
        s.Do([f](TForm&) { f->RxMemoryData.First(); });
      }
      // F3 over the material cell: the material lookup, cancelled.
      s.ClickCell("cxGrid1", "ProdutoPara").PressKey(VK_F3).Do([f](TForm&) {
        EXPECT_EQ(f->RxMemoryData.FieldByName("ProdutoPara").AsString(), "1402");
      });
      ui.OnForm("F_PesquisaGlobal5").Close();
    });
  }
}

// A Simples Nacional supplier's item (CSOSN 101, no DE-PARA row): its own ICMS situation
// comes empty and the clerk types it or looks it up, also where the company's entry-tax rules
// are in force (the older screens know none).
TEST_F(ImportacaoAntigaTest, TheClerkTypesOrLooksUpTheIcmsOfASimplesNacionalItem) {
  server.exec("UPDATE norva.config_norva SET inicio_imposto_entrada_auto = DATE '2024-01-01'");
  const std::string xml = Documento(
      "nfe310_quimica_mt.xml",
      {{"<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>100.00</vBC><pICMS>12.00</pICMS><vICMS>12.00</vICMS>"
        "</ICMS00>",
        "<ICMSSN101><orig>0</orig><CSOSN>101</CSOSN><pCredSN>1.25</pCredSN><vCredICMSSN>1.25</vCredICMSSN></"
        "ICMSSN101>"}});
  TForma* f = Cria("V2", xml, false);
  ui.OnForm("F_PesquisaGlobal5").Close();
  Mostra(f, [&](recv::testing::FormScript& s) {
    s.Type("edt_Data", FormatDateTime("dd/mm/yyyy", Date()))
        .Type("edt_CategoriaEntrada", "60001")
        .Focus("edt_Data")
        .Do([&](TForm&) {
          TMemoryData& t = f->RxMemoryData;
          t.First();
          while (!t.Eof() && !t.FieldByName("IcmsPara").AsString().empty()) t.Next();
          ASSERT_TRUE(t.FieldByName("IcmsPara").AsString().empty()) << "the CSOSN has no DE-PARA row";
        })
        .ClickCell("cxGrid1", "IcmsPara")
        .PressKey(VK_F3)
        .TypeIntoCell("cxGrid1", "IcmsPara", "090")
        .PressKey(VK_TAB)
        .Do([&](TForm&) {
          TMemoryData& t = f->RxMemoryData;
          if (t.State() == dsEdit) t.Post();
          EXPECT_EQ(t.FieldByName("IcmsPara").AsString(), "090");
        });
  });
}

// The own CFOP's first digit by the direction of the operation: an NF-e's by its supplier
// CFOP; a CT-e's by where its transport begins and ends (the third generation's UFIni and
// UFFim, the second's municipalities by ID_CIDADE, else CODIGO). The list the CFOP lookup
// offers follows the same rule; a wrong digit is refused with its box.
TEST_F(ImportacaoAntigaTest, TheOwnCfopFollowsTheDirectionOfTheOperation) {
  auto texto = [](const char* onde, const std::string& cfop) {
    return "O CFOP informado " + cfop +
           " está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para utilização " + onde +
           "! Por favor, verifique!";
  };
  struct Caso {
    const char* forma;
    bool cte;
    const char* de;         // NF-e: the supplier CFOP
    const char *ini, *fim;  // CT-e: UFs (V3) or municipality codes (V2)
    char digito;            // the first digit required (0: none)
    const char* onde;
  };
  // 5300108 is Brasília's code, which the demo has no city of; city 55001 gets ID_CIDADE 9001.
  server.exec("UPDATE norva_fin.cidade SET id_cidade = 9001 WHERE codigo_cidade = 55001");
  const Caso casos[] = {
      {"V3", false, "5102", "", "", '1', "Dentro do Estado"},
      {"V3", false, "6102", "", "", '2', "Fora do Estado"},
      {"V3", false, "7102", "", "", '3', "em Exportação"},
      {"V3", false, "1102", "", "", 0, ""},
      {"V2", false, "6102", "", "", '2', "Fora do Estado"},
      {"V3", true, "", "SP", "SP", '1', "Dentro do Estado"},
      {"V3", true, "", "SP", "MG", '2', "Fora do Estado"},
      {"V3", true, "", "EX", "SP", '3', "em Exportação"},
      {"V3", true, "", "EX", "EX", '1', "Dentro do Estado"},
      {"V2", true, "", "5218805", "5208707", '1', "Dentro do Estado"},  // by CODIGO: GO to GO
      {"V2", true, "", "9001", "5208707", '2', "Fora do Estado"},       // by ID_CIDADE: MT to GO
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.forma) + " " + c.de + c.ini + ">" + c.fim);
    TForma* f = Cria(c.forma,
                     Documento(c.cte ? (std::string(c.forma) == "V3" ? CTe : "cte200_transportadora.xml")
                                     : (std::string(c.forma) == "V3" ? NFe : "nfe310_quimica_mt.xml")),
                     c.cte);
    ComponentPtr<TForm> dono(f);
    f->TipoDocumento() = c.cte ? "CTe" : "NFe";
    if (auto* v3 = dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos_V3*>(f)) {
      v3->UFIni = c.ini;
      v3->UFFim = c.fim;
    } else {
      f->cMunicipioOrigem = c.ini;
      f->cMunicipioDestino = c.fim;
    }
    for (char primeiro : {'1', '2', '3'}) {
      const std::string cfop = std::string(1, primeiro) + "102";
      SCOPED_TRACE(cfop);
      f->RxMemoryData.Close();
      LinhaAtual(*f, "1402", c.de);
      f->RxMemoryData.Edit();
      f->RxMemoryData.FieldByName("CfopPara").OnValidate = nullptr;
      f->RxMemoryData.FieldByName("CfopPara").SetAsString(cfop);
      auto valida = [&] {
        if (auto* v3 = dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos_V3*>(f))
          v3->validaCfopOperacao();
        else
          dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos_V2&>(*f).validaCfopOperacao();
      };
      if (c.digito == 0 || primeiro == c.digito) {
        EXPECT_NO_THROW(valida());
      } else {
        ui.ExpectMessage(texto(c.onde, cfop));
        EXPECT_THROW(valida(), EAbort);
        ui.Verify();
      }
    }
    if (c.digito != 0) {
      // The CFOP lookup offers the entry CFOPs of that first digit.
      EXPECT_EQ(
          Listados(ui, *f, 1),
          Codigos(std::string("SELECT codigo_natureza_operacao FROM norva_mat.natureza_operacao WHERE operacao = 'E'"
                              " AND SUBSTR(codigo_natureza_operacao::text, 1, 1) = '") +
                  c.digito + "'"));
    }
  }
  // A municipality the cities lack stops the check after its box, the origin first.
  for (const auto& [ini, fim, texto2] :
       {std::tuple{"5300108", "5208707", "UF Origem não localizado, Verifique se existe a Cidade do XML cadastrada"},
        std::tuple{"5218805", "5300108", "UF Destino não localizado, Verifique se existe a Cidade do XML cadastrada"},
        std::tuple{"5300108", "", "UF Origem não localizado, Verifique se existe a Cidade do XML cadastrada"}}) {
    SCOPED_TRACE(ini);
    auto* f =
        dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos_V2*>(Cria("V2", Documento("cte200_transportadora.xml"), true));
    ComponentPtr<TForm> dono(f);
    f->TipoDocumento() = "CTe";
    f->cMunicipioOrigem = ini;
    f->cMunicipioDestino = fim;
    LinhaAtual(*f, "1402", "");
    ui.ExpectMessage(texto2);
    EXPECT_THROW(f->validaCfopOperacao(), EAbort);
    ui.Verify();
  }
}

// retornaQtd (second generation): the document's quantity in the purchase unit by the
// material's conversion when the category does not give it (calcula_qtd 0), else the
// converted quantity as given.
TEST_F(ImportacaoAntigaTest, TheSecondGenerationsQuantityInThePurchaseUnit) {
  auto* f = dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos_V2*>(Cria("V2", Documento("nfe310_quimica_mt.xml"), false));
  ComponentPtr<TForm> dono(f);
  struct Caso {
    double calcula, material, documento, convertida;
    const char* unidade;
    double esperado;
  };
  for (const Caso& c : {Caso{0, 1403, 3, 99, "CX", 36}, Caso{0, 1402, 2, 99, "SC", 50}, Caso{0, 1403, 3, 99, "XX", 0},
                        Caso{1, 1403, 3, 99, "CX", 99}}) {
    SCOPED_TRACE(std::string(c.unidade) + " " + std::to_string(c.calcula));
    f->calcula_qtd = c.calcula;
    EXPECT_DOUBLE_EQ(f->retornaQtd(c.material, c.documento, c.convertida, c.unidade), c.esperado);
  }
}

}  // namespace

namespace {

// Codes read from the document: a text encoded twice over is decoded once more; ASCII and a
// correctly encoded text stay as they are.
TEST(TextoCodigoAntigo, DecodesOnlyATextEncodedTwice) {
  const std::pair<const char*, const char*> casos[] = {
      {"AB-12", "AB-12"}, {"SERVIÃ‡O", "SERVIÇO"}, {"PEDÁGIO", "PEDÁGIO"},
      {"", ""},           {"AÃ§O Ã‰", "AçO É"},    {"ÃO", "ÃO"},  // "Ã" then "O": not UTF-8 once more
      {"Ã‡ ≠", "Ã‡ ≠"},                                           // a character Windows-1252 lacks: never encoded twice
  };
  for (const auto& [de, para] : casos) EXPECT_EQ(TextoCodigoAntigo(de), para) << de;
}

// The rows the first category builds out of an NF-e, by generation, over the first item as
// each case rewrites it (category 60001 maps COFINS "01" to "050": PIS 1.65, COFINS 7.6 by
// default; IPI "050" to "000" and "053" to "003").
TEST_F(ImportacaoAntigaTest, TheNFeFillTakesTheItemsAmountsAndTheLearnedDefaults) {
  using Trocas = std::vector<std::pair<std::string, std::string>>;
  const Trocas v3 = {{"<cProd>AB-12</cProd>", "<cProd>AÃ‡O-12</cProd>"},
                     {"<vProd>2500.00</vProd>", "<vProd>100.00</vProd>"},
                     {"<vDesc>10.00</vDesc>", "<vFrete>3.00</vFrete><vDesc>10.00</vDesc>"},
                     {"<vOutro>2.50</vOutro>", "<vOutro>5.00</vOutro>"}};
  const std::string pisV3 = "<PISAliq><CST>01</CST><vBC>2492.50</vBC><pPIS>1.65</pPIS><vPIS>41.13</vPIS></PISAliq>";
  const std::string ipiV3 = "<IPITrib><CST>50</CST><vBC>2500.00</vBC><pIPI>5.00</pIPI><vIPI>125.00</vIPI></IPITrib>";
  auto mais = [](Trocas t, const Trocas& outras) {
    t.insert(t.end(), outras.begin(), outras.end());
    return t;
  };
  struct Caso {
    const char* nome;
    const char* forma;
    Trocas trocas;
    const char* produtoDe;
    double liquido;
    double desconto, outras, frete;  // -1: null
    const char *ipiDe, *ipiPara;
    double aliquotaPis, basePis, valorPis;
  };
  const Caso casos[] = {
      {"all amounts, IPI 9.50, no PIS base", "V3",
       mais(v3, {{"<vIPI>125.00</vIPI>", "<vIPI>9.50</vIPI>"}, {pisV3, "<PISNT><CST>07</CST></PISNT>"}}), "AÇO-12",
       107.50, 10, 5, 3, "50", "000", 1.65, 104.50, 1.57},
      {"no IPI, no PIS base", "V3",
       mais(v3, {{ipiV3, "<IPINT><CST>53</CST></IPINT>"}, {pisV3, "<PISNT><CST>07</CST></PISNT>"}}), "AÇO-12", 98.00,
       10, 5, 3, "53", "003", 1.65, 95.00, 1.57},
      {"the document's PIS base kept", "V3", mais(v3, {{"<vIPI>125.00</vIPI>", "<vIPI>9.50</vIPI>"}}), "AÇO-12", 107.50,
       10, 5, 3, "50", "000", 1.65, 2502.00, 41.13},
      {"no discount, no other amounts",
       "V3",
       {{"<cProd>AB-12</cProd>", "<cProd>PEDÁGIO</cProd>"},
        {"<vDesc>10.00</vDesc>", "<vDesc>0.00</vDesc>"},
        {"<vOutro>2.50</vOutro>", ""}},
       "PEDÁGIO",
       2625.00,
       0,
       -1,
       -1,
       "50",
       "000",
       1.65,
       2617.50,
       41.13},
      {"all amounts, second generation",
       "V2",
       {{"<cProd>AB-12</cProd>", "<cProd>AÃ‡O-12</cProd>"},
        {"<vDesc>10.00</vDesc>", "<vFrete>3.00</vFrete><vDesc>10.00</vDesc>"},
        {"<vOutro>2.50</vOutro>", "<vOutro>5.00</vOutro>"},
        {"<vIPI>5.00</vIPI>", "<vIPI>9.50</vIPI>"},
        {"<PISAliq><CST>01</CST><vBC>92.50</vBC><pPIS>1.65</pPIS><vPIS>1.53</vPIS></PISAliq>",
         "<PISNT><CST>07</CST></PISNT>"}},
       "AÇO-12",
       95.00,
       10,
       5,
       3,
       "50",
       "000",
       0,
       0,
       0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const bool v3f = std::string(c.forma) == "V3";
    TForma* f = Cria(c.forma, ChaveRefeita(Documento(v3f ? NFe : "nfe310_quimica_mt.xml", c.trocas)), false);
    Mostra(f, [&](recv::testing::FormScript& s) {
      s.Type("edt_Data", FormatDateTime("dd/mm/yyyy", Date()))
          .Type("edt_CategoriaEntrada", "60001")
          .Focus("edt_Data")
          .Do([&](TForm&) {
            TMemoryData& t = f->RxMemoryData;
            ASSERT_GT(t.RecordCount(), 1);
            t.First();
            auto num = [&](const char* campo) {
              return t.FieldByName(campo).IsNull() ? -1.0 : t.FieldByName(campo).AsFloat();
            };
            EXPECT_EQ(t.FieldByName("ProdutoDe").AsString(), c.produtoDe);
            EXPECT_EQ(t.FieldByName("id_item").AsInteger(), 1);
            EXPECT_NEAR(num("ProdutoValorLiquido"), c.liquido, 1e-9);
            EXPECT_NEAR(num("DescontoItem"), c.desconto, 1e-9);
            EXPECT_NEAR(num("DespesasAcessorias"), c.outras, 1e-9);
            EXPECT_NEAR(num("ValorFrete"), c.frete, 1e-9);
            EXPECT_EQ(t.FieldByName("IpiDe").AsString(), c.ipiDe);
            EXPECT_EQ(t.FieldByName("IpiPara").AsString(), c.ipiPara);
            EXPECT_EQ(t.FieldByName("CofinsPara").AsString(), "050");
            EXPECT_NEAR(Num(t.FieldByName("AliquotaPis")), c.aliquotaPis, 1e-9);
            EXPECT_NEAR(Num(t.FieldByName("BaseCalculoPIS")), c.basePis, 1e-9);
            EXPECT_NEAR(Num(t.FieldByName("ValorPIS")), c.valorPis, 1e-9);
            EXPECT_EQ(f->permiteAlterarAliqPISCOFINS, v3f);
          });
    });
  }
}

}  // namespace

namespace {

// An older form over a document, its header loaded and the category's items filled, as the
// show and the clerk's category leave it (Confere on), outside a modal run.
ComponentPtr<TForm> Preenchida(TForma* f, const char* categoria) {
  ComponentPtr<TForm> dono(f);
  f->edt_Data->SetDate(Date());
  f->CarregaDadosNotaFiscal();
  f->edt_CategoriaEntrada->SetText(categoria);
  f->edt_CategoriaEntradaExit(f->edt_CategoriaEntrada);
  return dono;
}

// The rows a CT-e gives: one per component of the price (0, 1, ...), else one "FRETE"; the
// category's parameter by the component's name in any case, its ICMS situation replaced by
// the learned one (90 -> 090, not taxed: the parameter's rate zeroed); without a parameter IPI
// "053" and no PIS/COFINS. Both generations alike.
TEST_F(ImportacaoAntigaTest, TheCTeFillGivesARowPerComponentAndTakesTheCategorysParameter) {
  struct Caso {
    const char* forma;
    const char* documento;
    std::vector<std::pair<std::string, std::string>> trocas;
    std::vector<std::tuple<std::string, double, std::string>> linhas;  // description, value, own material
    const char* icmsPara;
  };
  const Caso casos[] = {
      {"V3", CTe, {}, {{"FRETE PESO", 1350, ""}, {"PEDAGIO", 150, ""}}, "090"},
      {"V3",
       CTe,
       {{"<xNome>PEDAGIO</xNome>", "<xNome>frete</xNome>"}},
       {{"FRETE PESO", 1350, ""}, {"frete", 150, "1401"}},
       "090"},
      {"V3",
       CTe,
       {{"<Comp><xNome>FRETE "
         "PESO</xNome><vComp>1350.00</vComp></Comp><Comp><xNome>PEDAGIO</xNome><vComp>150.00</vComp></Comp>",
         ""}},
       {{"FRETE", 1500, "1401"}},
       "090"},
      {"V2",
       "cte200_transportadora.xml",
       {{"<xNome>PEDAGIO</xNome>", "<xNome>SERVIÃ‡O</xNome>"}},
       {{"FRETE PESO", 100, ""}, {"SERVIÇO", 12.5, ""}, {"GRIS", 3, ""}},
       ""},  // ICMS "00": not learned for 60002
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.forma) + " " + std::to_string(c.linhas.size()));
    TForma* f = Cria(c.forma, Documento(c.documento, c.trocas), true);
    auto dono = Preenchida(f, "60002");
    TMemoryData& t = f->RxMemoryData;
    ASSERT_EQ(t.RecordCount(), static_cast<int>(c.linhas.size()));
    int k = 0;
    for (t.First(); !t.Eof(); t.Next(), ++k) {
      const auto& [descricao, valor, material] = c.linhas[k];
      SCOPED_TRACE(descricao);
      EXPECT_EQ(t.FieldByName("id_item").AsInteger(), k);
      EXPECT_EQ(t.FieldByName("ProdutoDescricao").AsString(), descricao);
      EXPECT_DOUBLE_EQ(t.FieldByName("ProdutoValorLiquido").AsFloat(), valor);
      EXPECT_DOUBLE_EQ(t.FieldByName("ProdutoQtde").AsFloat(), 1);
      EXPECT_EQ(t.FieldByName("ProdutoPara").AsString(), material);
      EXPECT_EQ(t.FieldByName("IcmsPara").AsString(), c.icmsPara);
      if (material.empty()) {
        EXPECT_EQ(t.FieldByName("IpiDe").AsString(), "053");
        EXPECT_EQ(t.FieldByName("CofinsPara").AsString(), "");
        EXPECT_DOUBLE_EQ(Num(t.FieldByName("AliquotaPis")), 0);
      } else {
        EXPECT_EQ(t.FieldByName("DescricaoProdutoPara").AsString(), "FRETE");
        EXPECT_EQ(t.FieldByName("UnidadeMedida").AsString(), "UN");
        EXPECT_EQ(t.FieldByName("IpiPara").AsString(), "003");
        EXPECT_EQ(t.FieldByName("CofinsPara").AsString(), "050");
        EXPECT_DOUBLE_EQ(Num(t.FieldByName("AliquotaPis")), 1.65);
        EXPECT_DOUBLE_EQ(Num(t.FieldByName("AliquotaIcms")), 0) << "090 is not taxed: the parameter's 12 zeroed";
      }
    }
  }
}

// The own tax situations stored into a row (third generation unless said): the PIS/COFINS
// rates the situation brings, the rate cells each situation locks or frees for the whole
// column, and the shipment-note check.
TEST_F(ImportacaoAntigaTest, TheOwnTaxSituationsBringTheirRatesAndLockTheirCells) {
  server.exec(
      "INSERT INTO norva_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, descricao, operacao,"
      " codigo_tipo_tributacao, aliq_pis_nao_cumulativo, aliq_pis_cumulativo, aliq_cofins_nao_cumulativo,"
      " aliq_cofins_cumulativo) VALUES"
      " ('091', 'AMBAS', 'E', 1, 1.65, 0.65, 7.6, 3), ('092', 'CUMULATIVA', 'E', 1, NULL, 0.65, NULL, 3),"
      " ('093', 'NENHUMA, OUTRO TIPO', 'E', 2, NULL, NULL, NULL, NULL), ('094', 'NENHUMA, TRIBUTADA', 'E', 1, NULL, "
      "NULL, NULL, NULL)");
  struct Taxa {
    const char* forma;
    const char* situacao;
    double base;                     // BaseCalculoPIS before
    double pis, cofins, baseDepois;  // -1 for the base: the row's net value
  };
  const Taxa taxas[] = {
      {"V3", "091", 0, 1.65, 7.6, -1}, {"V3", "092", 0, 0.65, 3, -1},    {"V3", "093", 0, 0, 0, 0},
      {"V3", "094", 0, 9, 9, 0},       {"V3", "091", 50, 1.65, 7.6, 50}, {"V2", "091", 0, 9, 9, 0},
  };
  for (const Taxa& c : taxas) {
    SCOPED_TRACE(std::string(c.forma) + " " + c.situacao + " " + std::to_string(c.base));
    TForma* f = Cria(c.forma, Documento(std::string(c.forma) == "V3" ? NFe : "nfe310_quimica_mt.xml"), false);
    auto dono = Preenchida(f, "60001");
    TMemoryData& t = f->RxMemoryData;
    t.First();
    t.Edit();
    for (const char* campo : {"AliquotaPis", "AliquotaCofins"}) t.FieldByName(campo).SetAsFloat(9);
    t.FieldByName("BaseCalculoPIS").SetAsFloat(c.base);
    t.FieldByName("CofinsPara").SetAsString(c.situacao);
    EXPECT_DOUBLE_EQ(Num(t.FieldByName("AliquotaPis")), c.pis);
    EXPECT_DOUBLE_EQ(Num(t.FieldByName("AliquotaCofins")), c.cofins);
    EXPECT_DOUBLE_EQ(Num(t.FieldByName("BaseCalculoPIS")),
                     c.baseDepois < 0 ? Num(t.FieldByName("ProdutoValorLiquido")) : c.baseDepois);
    t.Cancel();
  }

  // Locks: an NF-e's cells are read-only once a situation is stored (the PIS/COFINS ones free
  // while default rates were applied); a CT-e's follow the situation's tax type.
  struct Trava {
    const char* documento;
    const char* campo;
    const char* situacao;
    bool padrao;  // permiteAlterarAliqPISCOFINS
    const char* coluna;
    bool somenteLeitura;
    bool zerada;
  };
  const Trava travas[] = {
      {"NFe", "IcmsPara", "000", false, "AliquotaIcms", true, false},
      {"CTe", "IcmsPara", "000", false, "AliquotaIcms", false, false},
      {"CTe", "IcmsPara", "090", false, "AliquotaIcms", true, true},
      {"NFe", "IpiPara", "000", false, "AliquotaIPI", true, false},
      {"CTe", "IpiPara", "003", false, "AliquotaIPI", true, true},
      {"NFe", "CofinsPara", "050", false, "AliquotaPis", true, false},
      {"NFe", "CofinsPara", "050", true, "AliquotaPis", false, false},
      {"CTe", "CofinsPara", "050", false, "AliquotaCofins", false, false},
      {"CTe", "CofinsPara", "070", false, "AliquotaCofins", true, true},
      {"CTe", "CofinsPara", "070", true, "AliquotaPis", false, true},
  };
  TForma* f = Cria("V3", Documento(NFe), false);
  auto dono = Preenchida(f, "60001");
  TMemoryData& t = f->RxMemoryData;
  for (const Trava& c : travas) {
    SCOPED_TRACE(std::string(c.documento) + " " + c.campo + " " + c.situacao + (c.padrao ? " padrão" : ""));
    f->TipoDocumento() = c.documento;
    f->permiteAlterarAliqPISCOFINS = c.padrao;
    t.First();
    t.Edit();
    t.FieldByName(c.campo).SetAsString("");
    t.FieldByName(c.coluna).SetAsFloat(4);
    t.FieldByName(c.campo).SetAsString(c.situacao);
    EXPECT_EQ(f->cxGrid1->ColumnByFieldName(c.coluna)->ReadOnly(), c.somenteLeitura);
    if (c.zerada) {
      EXPECT_DOUBLE_EQ(Num(t.FieldByName(c.coluna)), 0);
    }
    t.Cancel();
  }
  f->TipoDocumento() = "NFe";

  // The shipment note of the row's material (1402) from the supplier (2002): an issued storage
  // remittance to the same entity holding the material; anything else is refused.
  struct Remessa {
    double fornecedor;
    const char* material;
    const char* nota;
    Variant sequencial;  // Null: refused
  };
  const Remessa remessas[] = {
      {2002, "1402", "86001", Variant(86001.0)}, {2002, "1402", "86002", Variant::Null()},  // not a storage remittance
      {2002, "1402", "86003", Variant::Null()},                                             // cancelled
      {2001, "1402", "86001", Variant::Null()},                                             // another entity
      {2002, "1403", "86001", Variant::Null()},                                             // without the material
  };
  for (const Remessa& c : remessas) {
    SCOPED_TRACE(std::string(c.nota) + " " + c.material + " " + std::to_string(c.fornecedor));
    f->codigo_fornecedor = c.fornecedor;
    t.First();
    t.Edit();
    TField& produto = t.FieldByName("ProdutoPara");
    auto valida = std::exchange(produto.OnValidate, nullptr);
    auto muda = std::exchange(produto.OnChange, nullptr);
    produto.SetAsString(c.material);
    produto.OnValidate = valida;
    produto.OnChange = muda;
    t.FieldByName("NotaRemessa").SetAsString("");
    t.FieldByName("SequencialNotaSaida").SetAsFloat(1);
    if (c.sequencial.IsNull()) {
      ui.ExpectMessage(" - Nota Remessa inválido ou não localizada.").WithCaption("Nota Remessa");
      EXPECT_THROW(t.FieldByName("NotaRemessa").SetAsString(c.nota), EAbort);
      EXPECT_EQ(t.FieldByName("NotaRemessa").AsString(), "");
      EXPECT_TRUE(t.FieldByName("SequencialNotaSaida").IsNull());
      ui.Verify();
    } else {
      t.FieldByName("NotaRemessa").SetAsString(c.nota);
      EXPECT_DOUBLE_EQ(t.FieldByName("SequencialNotaSaida").AsFloat(), c.sequencial.AsFloat());
      t.FieldByName("NotaRemessa").SetAsString("");
      EXPECT_TRUE(t.FieldByName("SequencialNotaSaida").IsNull()) << "cleared with the number";
    }
    t.Cancel();
  }
}

// "Alíq Red." of the retained ST typed by the clerk: only under ICMS "020" or "070"; else the
// box, the row's reduction cleared, the ICMS cell selected and the value refused.
TEST_F(ImportacaoAntigaTest, TheReducedRateCellTakesAValueOnlyUnder020And070) {
  struct Caso {
    const char* icms;
    const char* caixa;  // null: accepted
  };
  const Caso casos[] = {
      {"020", nullptr},
      {"070", nullptr},
      {"040", "Não é possível informar o % Redução para o ICMS Informado. Por Favor, Verifique!"},
      {"", "Para informar uma % Redução é necessário informar o ICMS. Por Favor, Verifique!"},
  };
  TForma* f = Cria("V3", Documento(NFe), false);
  Mostra(f, [&](recv::testing::FormScript& s) {
    s.Type("edt_Data", FormatDateTime("dd/mm/yyyy", Date()))
        .Type("edt_CategoriaEntrada", "60001")
        .Focus("edt_Data")
        .Do([f](TForm&) { f->cxGrid1->ColumnByFieldName("ALIQUOTA_RED_ICMS_ST_RETIDO")->SetVisible(true); });
    for (const Caso& c : casos) {
      s.Do([f, c](TForm&) {
        TMemoryData& t = f->RxMemoryData;
        t.First();
        t.Edit();
        t.FieldByName("IcmsPara").OnValidate = nullptr;
        t.FieldByName("IcmsPara").SetAsString(c.icms);
        t.FieldByName("ReducaoIcms").SetAsFloat(33);
        t.FieldByName("ALIQUOTA_RED_ICMS_ST_RETIDO").SetAsFloat(5);
        t.Post();
      });
      s.TypeIntoCell("cxGrid1", "ALIQUOTA_RED_ICMS_ST_RETIDO", "12").PressKey(VK_TAB);
      if (c.caixa) ui.ExpectMessage(c.caixa);
      s.Do([f, c](TForm&) {
        SCOPED_TRACE(c.icms);
        TMemoryData& t = f->RxMemoryData;
        if (c.caixa) {
          EXPECT_TRUE(t.FieldByName("ReducaoIcms").IsNull());
          EXPECT_DOUBLE_EQ(t.FieldByName("ALIQUOTA_RED_ICMS_ST_RETIDO").AsFloat(), 5);
          EXPECT_EQ(f->cxGrid1->SelectedColumn()->FieldName(), "IcmsPara");
          if (t.State() == dsEdit) t.Cancel();
        } else {
          if (t.State() == dsEdit) t.Post();
          EXPECT_DOUBLE_EQ(t.FieldByName("ALIQUOTA_RED_ICMS_ST_RETIDO").AsFloat(), 12);
        }
      });
    }
  });
}

}  // namespace

namespace {

// A material stored into a row without one (only that row loads): its name, the unit of
// entry (the supplier's when the material converts from it, else the main one), the factor
// and the quantities. Material 1403 is kept in UN and converts from CX (12), not from PC;
// 1401, whose conversions are gone here, from no unit at all (a factor without a conversion
// row stays as it was).
TEST_F(ImportacaoAntigaTest, AMaterialStoredLoadsItsUnitsAndFactorByGeneration) {
  struct Caso {
    const char* forma;
    const char* unidadeDoc;
    const char* material;
    const char* unidade;  // UnidadeMaterial after; null: the load refused
    double fator;
  };
  const Caso casos[] = {
      {"V3", "CX", "1403", "CX", 12}, {"V3", "cx", "1403", "CX", 12}, {"V2", "cx", "1403", "UN", 1},
      {"V3", "PC", "1403", "UN", 1},  {"V2", "CX", "1403", "CX", 12}, {"V3", "KG", "1401", nullptr, 7},
      {"V2", "KG", "1401", "KG", 7},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.forma) + " " + c.unidadeDoc + " " + c.material);
    TForma* f = Cria(c.forma, Documento(std::string(c.forma) == "V3" ? NFe : "nfe310_quimica_mt.xml"), false);
    auto dono = Preenchida(f, "60001");
    // (Gone after the fill only: a learned 1401 would stop the third generation's fill, below.)
    server.exec(
        "CREATE TABLE IF NOT EXISTS conversoes_1401 AS SELECT codigo_material, codigo_unidade_medida,"
        " fator_conversao FROM norva_mat.conversao_unidade WHERE codigo_material = 1401;"
        "DELETE FROM norva_mat.conversao_unidade WHERE codigo_material = 1401");
    TMemoryData& t = f->RxMemoryData;
    t.First();
    t.Edit();
    t.FieldByName("ProdutoPara").SetAsString("");
    auto valida = std::exchange(t.FieldByName("UnidadeMaterial").OnValidate, nullptr);
    t.FieldByName("UnidadeMaterial").SetAsString("ZZ");
    t.FieldByName("ProdutoQtde").SetAsFloat(3);
    t.FieldByName("FatorConversao").SetAsFloat(7);
    t.FieldByName("UnidadeMedida").SetAsString(c.unidadeDoc);
    t.FieldByName("UnidadeMaterial").OnValidate = valida;
    if (!c.unidade) {
      ui.ExpectMessage(" - Unidade de Medida não cadastrada para este material!").WithCaption("Atenção");
      EXPECT_THROW(t.FieldByName("ProdutoPara").SetAsString(c.material), EAbort);
      ui.Verify();
      EXPECT_FALSE(t.FieldByName("DescricaoProdutoPara").AsString().empty()) << "named before the unit is refused";
      EXPECT_EQ(t.FieldByName("UnidadeMaterial").AsString(), "ZZ");
    } else {
      t.FieldByName("ProdutoPara").SetAsString(c.material);
      EXPECT_EQ(t.FieldByName("UnidadeMaterial").AsString(), c.unidade);
      EXPECT_DOUBLE_EQ(t.FieldByName("QuantidadeConvertida").AsFloat(), 3 * c.fator);
    }
    EXPECT_DOUBLE_EQ(t.FieldByName("FatorConversao").AsFloat(), c.fator);
    if (Editando(t)) t.Cancel();
    server.exec(
        "INSERT INTO norva_mat.conversao_unidade (codigo_material, codigo_unidade_medida, fator_conversao)"
        " SELECT * FROM conversoes_1401");
  }
  // The converted quantity is rounded to 3 places; an empty factor leaves both quantities.
  TForma* f = Cria("V3", Documento(NFe), false);
  auto dono = Preenchida(f, "60001");
  TMemoryData& t = f->RxMemoryData;
  t.First();
  t.Edit();
  t.FieldByName("ProdutoQtde").SetAsFloat(3.3333);
  t.FieldByName("FatorConversao").SetAsFloat(2.5);
  EXPECT_DOUBLE_EQ(t.FieldByName("QuantidadeConvertida").AsFloat(), 8.333);
  EXPECT_DOUBLE_EQ(t.FieldByName("QuantidadeCompra").AsFloat(), 3.3333);
  t.FieldByName("ProdutoQtde").SetAsFloat(5);
  t.FieldByName("FatorConversao").Clear();
  EXPECT_DOUBLE_EQ(t.FieldByName("QuantidadeConvertida").AsFloat(), 8.333);
  EXPECT_DOUBLE_EQ(t.FieldByName("QuantidadeCompra").AsFloat(), 3.3333);
  t.Cancel();
}

}  // namespace

namespace {

// A learned ICMS situation that no longer exists stops the fill at its row with the check's
// box: the rows before stay, the form records the fill as unfinished, and it never runs again.
TEST_F(ImportacaoAntigaTest, ARefusedLearnedSituationStopsTheFillForGood) {
  server.exec(
      "UPDATE norva_mat.depara_situacao_tributaria SET codigo_st_para = '999'"
      " WHERE codigo_st_de = '010' AND sequencial_categoria_entrada = 60001");
  TForma* f = Cria("V3", Documento(NFe), false);
  ComponentPtr<TForm> dono(f);
  f->edt_Data->SetDate(Date());
  f->CarregaDadosNotaFiscal();
  f->edt_CategoriaEntrada->SetText("60001");
  ui.ExpectMessage(" - ICMS inválido.").WithCaption("ICMS");
  EXPECT_THROW(f->edt_CategoriaEntradaExit(f->edt_CategoriaEntrada), EAbort);
  ui.Verify();
  EXPECT_FALSE(f->BuscaDeParaConcluida);
  EXPECT_EQ(f->RxMemoryData.RecordCount(), 2) << "item 2 (ICMS 10) stays where it stopped";
  EXPECT_DOUBLE_EQ(f->old_Categoria, 60001);
  f->edt_CategoriaEntradaExit(f->edt_CategoriaEntrada);
  EXPECT_EQ(f->RxMemoryData.RecordCount(), 2);
  EXPECT_FALSE(f->BuscaDeParaConcluida);

  // Without the refusal the fill ends.
  TForma* g = Cria("V3", Documento(NFe), false);
  server.exec("UPDATE norva_mat.depara_situacao_tributaria SET codigo_st_para = '010' WHERE codigo_st_para = '999'");
  auto outro = Preenchida(g, "60001");
  EXPECT_TRUE(g->BuscaDeParaConcluida);
  EXPECT_GT(g->RxMemoryData.RecordCount(), 2);
}

}  // namespace

namespace {

// What the fill meets in the learned materials: a blocked one shows its box for each row it
// was learned for, clears it there and the fill goes on; two suppliers with the issuer's CGC
// make the server refuse the material lookup, which stops the fill unfinished.
TEST_F(ImportacaoAntigaTest, TheFillOverABlockedLearnedMaterialAndTwoSuppliersOfTheIssuer) {
  server.exec("UPDATE norva_mat.material SET situacao = 'I' WHERE codigo_material = 1403");
  TForma* f = Cria("V3", Documento(NFe), false);
  ComponentPtr<TForm> dono(f);
  f->edt_Data->SetDate(Date());
  f->CarregaDadosNotaFiscal();
  f->edt_CategoriaEntrada->SetText("60001");
  for (int i = 0; i < 2; ++i) ui.ExpectMessage(" - Material não existe ou está bloqueado!").WithCaption("Material");
  f->edt_CategoriaEntradaExit(f->edt_CategoriaEntrada);
  ui.Verify();
  EXPECT_TRUE(f->BuscaDeParaConcluida);
  TMemoryData& t = f->RxMemoryData;
  EXPECT_EQ(t.RecordCount(), 8);
  for (t.First(); !t.Eof(); t.Next()) {
    const std::string de = t.FieldByName("ProdutoDe").AsString();
    if (de == "AB-12" || de == "HIPO-12") {
      EXPECT_EQ(t.FieldByName("ProdutoPara").AsString(), "") << de;
    } else if (de == "FITA-48") {
      EXPECT_EQ(t.FieldByName("ProdutoPara").AsString(), "1401");
    }
  }

  server.exec(
      "INSERT INTO norva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf)"
      " VALUES (86099, 'QUÍMICA SANTA LUZIA (CADASTRO REPETIDO)', '22904175000166', 'MT')");
  TForma* g = Cria("V3", Documento(NFe), false);
  ComponentPtr<TForm> outro(g);
  g->edt_Data->SetDate(Date());
  try {
    g->CarregaDadosNotaFiscal();
  } catch (const EAbort&) {}
  g->Confere = true;
  g->edt_CategoriaEntrada->SetText("60001");
  EXPECT_ANY_THROW(g->edt_CategoriaEntradaExit(g->edt_CategoriaEntrada));
  EXPECT_FALSE(g->BuscaDeParaConcluida);
  EXPECT_DOUBLE_EQ(g->old_Categoria, 60001);
}

}  // namespace
