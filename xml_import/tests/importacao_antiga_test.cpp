// The older screens' import forms of the second and third generation over the demo
// documents: ExecutaWS with the caller's context, the taker of a CT-e, the header that the
// show loads, the missing issuer and the entry category typed by the clerk.
#include "xml_import/tests/importacao_fixture.h"

#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V2.h"
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3.h"
#include "xml_import/entradas_importacao.h"

#include "core/call_registry.h"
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
    TForm* f = (std::string(Nome) == "V3" ? CriaImportacaoXmlAntigaV3 : CriaImportacaoXmlAntigaV2)(
        {.Empresa = 1, .ChaveNota = cte ? "" : ChaveNFe400, .Tipo = cte ? "CTE" : "NFE", .Documento = xml});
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
    const std::string xml = std::string("<infCte><ide>") + c.ide +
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
      {"V3", Documento(NFe), false, "123456", "QUÍMICA SANTA LUZIA LTDA", "10/12/2026", "NFe51261222904175000166550010001234561482130571",
       262, "", "", "", 0},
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
      EXPECT_EQ(linhas, (std::vector<std::string>{
                            "52261207621438000136550010000481021104810219||||NFe|NFe",
                            "35261261584223000138550020000880011880019999|88001|2|" +
                                server.scalar("SELECT to_char(current_date - 9, 'DD/MM/YYYY')") + "|NFe|NFe"}));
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
  TForma* f = Cria("V3", ChaveRefeita(Documento(NFe, {{"<CNPJ>22904175000166</CNPJ>", "<CNPJ>99999999000191</CNPJ>"}})),
                   false);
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
  for (const char* forma : {"V3", "V2"}) {
    SCOPED_TRACE(forma);
    TForma* f = Cria(forma, Documento(std::string(forma) == "V3" ? NFe : "nfe310_quimica_mt.xml"), false);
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
      {4, "SELECT codigo_situacao_pis_cofins FROM norva_fis.situacao_tributaria_pis_cofins WHERE operacao = 'E' ORDER BY 1"},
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
  for (const Caso& c : {Caso{"V3", NFe, 60002}, Caso{"V2", "nfe310_quimica_mt.xml", 60001}}) {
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

}  // namespace
