#include "xml_import/custo_medio_unitario.h"

#include "receipt/U_Nota_Entrada_Detalhe_Novo.h"
#include "receipt_items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "platform/db/query.h"

#include "core/nota_entrada_antiga.h"
#include "core/nota_entrada_detalhe.h"
#include "core/nota_entrada_lista.h"

void AtualizaCustoMedioUnitario(double SequencialNotaEntrada) {
  TF_Nota_Entrada_Detalhe_Novo* detalhe = TF_Nota_Entrada_Detalhe_Novo::InstanciaAtual();
  if (!detalhe) return;
  TQuery& itens = detalhe->Q_Item_Entrada;
  itens.Close();
  itens.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(SequencialNotaEntrada);
  itens.Open();
  // The item checks of the post ask nothing about bulletins here.
  detalhe->solicita_boletim_ocorrencia = 0;
  auto* item = dynamic_cast<TF_Nota_Entrada_Detalhe_Item_Novo*>(::F_Nota_Entrada_Detalhe_Item_Novo.Get());
  for (itens.First(); !itens.Eof(); itens.Next()) {
    if (item) item->MainTable = &itens;
    if (F_Nota_Entrada_Novo) detalhe->MainTable = &F_Nota_Entrada_Novo->Q_Nota_Entrada();
    itens.Edit();
    if (item) item->Valor_Unitario();
    itens.Post();
  }
}

void AtualizaCustoMedioUnitarioAntigo(double SequencialNotaEntrada, int Empresa) {
  if (!F_Nota_Entrada || !F_Nota_Entrada_Detalhe || !F_Nota_Entrada_Detalhe->Q_Item_Entrada()) return;
  TQuery& itens = *F_Nota_Entrada_Detalhe->Q_Item_Entrada();
  itens.Close();
  itens.ParamByName("sequencial_nota_entrada").SetAsFloat(SequencialNotaEntrada);
  itens.Open();
  F_Nota_Entrada_Detalhe->DefineBoletimOcorrencia(0);
  if (itens.IsEmpty()) return;
  TQuery& nota = F_Nota_Entrada->Q_Nota_Entrada();
  nota.Close();
  nota.ParamByName("CODIGO_EMPRESA").SetAsInteger(Empresa);
  for (const char* situacao : {"ABERTA", "DIVERGENTE", "ADVERTENCIA", "FECHADA", "CANCELADA", "DENEGADA"})
    nota.ParamByName(situacao).SetAsString("S");
  nota.ParamByName("CHAVE").SetAsFloat(SequencialNotaEntrada);
  nota.Open();
  for (itens.First(); !itens.Eof(); itens.Next()) {
    if (F_Nota_Entrada_Detalhe_Item) F_Nota_Entrada_Detalhe_Item->MainTable() = &itens;
    F_Nota_Entrada_Detalhe->DefineMainTable(&nota);
    itens.Edit();
    if (F_Nota_Entrada_Detalhe_Item) F_Nota_Entrada_Detalhe_Item->Valor_Unitario(nullptr);
    itens.Post();
  }
}
