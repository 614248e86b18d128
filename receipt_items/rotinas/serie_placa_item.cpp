#include "receipt_items/rotinas/serie_placa_item.h"

#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"

void TSeriePlacaItem::CriaSeriePlaca(TComponent* Dono, TWinControl* Pagina) {
  TSeriePlacaItem* self = this;
  // The item's units numbered in key order, with their asset's code.
  Declara(Q_SeriePlaca, {.Sql = "SELECT /*PRG #1757*/ ROW_NUMBER() OVER (ORDER BY IB.ID_ITEM_ENTRADA_BEM) SEQ,"
                                " IB.ID_ITEM_ENTRADA_BEM,\n"
                                "       IB.SEQUENCIAL_ITEM_ENTRADA, IB.ID_BEM, B.CODIGO_BEM, IB.NUMERO_SERIE,"
                                " IB.NUMERO_PLACA_REGISTRO\n"
                                "  FROM NORVA_MAT.ITEM_ENTRADA_BEM IB\n"
                                "  LEFT JOIN NORVA_FIS.BEM B ON B.ID_BEM = IB.ID_BEM\n"
                                " WHERE IB.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA\n"
                                " ORDER BY IB.ID_ITEM_ENTRADA_BEM",
                         .CachedUpdates = true,
                         .Update = &UPD_SeriePlaca,
                         // The grid neither adds nor removes a unit.
                         .BeforeInsert = [](TDataSet&) { Abort(); },
                         .BeforePost =
                             [self](TDataSet& d) {
                               d.FieldByName("SEQUENCIAL_ITEM_ENTRADA")
                                   .SetAsFloat(Num(self->ItemSeriePlaca(), "SEQUENCIAL_ITEM_ENTRADA"));
                             },
                         .AfterPost =
                             [self](TDataSet&) {
                               NaTransacao(self->Q_SeriePlaca.Database(), [&] { self->Q_SeriePlaca.ApplyUpdates(); });
                               self->Q_SeriePlaca.CommitUpdates();
                             },
                         .BeforeDelete = [](TDataSet&) { Abort(); }});
  UPD_SeriePlaca.ModifySQL.SetText(
      std::string("UPDATE /*PRG #1757*/ NORVA_MAT.ITEM_ENTRADA_BEM SET SEQUENCIAL_ITEM_ENTRADA = "
                  ":SEQUENCIAL_ITEM_ENTRADA,\n       ") +
      (v_.GravaBem ? "ID_BEM = :ID_BEM, " : "") +
      "NUMERO_SERIE = :NUMERO_SERIE, NUMERO_PLACA_REGISTRO = :NUMERO_PLACA_REGISTRO\n"
      " WHERE ID_ITEM_ENTRADA_BEM = :OLD_ID_ITEM_ENTRADA_BEM");
  dbgSeriePlaca = v_.GradeNaPagina ? Add<TDBGrid>(Dono, "dbgSeriePlaca", {.Parent = Pagina, .Align = alClient})
                                   : Add<TDBGrid>(Dono, "dbgSeriePlaca", {.Parent = Pagina, .Bounds = v_.Grade});
  dbgSeriePlaca->SetDataSource(&DS_SeriePlaca);
  const int largura = v_.LarguraSeriePlaca;
  SetColumns(dbgSeriePlaca,
             {{.FieldName = "SEQ", .Title = "Seq", .Width = 40, .ReadOnly = true},
              {.FieldName = "CODIGO_BEM", .Title = "Código Bem", .Width = 90, .ReadOnly = true},
              {.FieldName = "NUMERO_SERIE", .Title = "Número de Série", .Width = largura},
              {.FieldName = "NUMERO_PLACA_REGISTRO", .Title = "Número Placa (Registro)", .Width = largura}});
}

void TSeriePlacaItem::AbreSeriePlaca() {
  Q_SeriePlaca.Close();
  Q_SeriePlaca.ParamByName("SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(Num(ItemSeriePlaca(), "SEQUENCIAL_ITEM_ENTRADA"));
  Q_SeriePlaca.Open();
  dbgSeriePlaca->SetReadOnly(Copy(Texto(Nota(), "SITUACAO"), 1, 1) == "F");
}

void TSeriePlacaItem::MostraSeriePlaca() {
  AbreSeriePlaca();
  if (Q_SeriePlaca.IsEmpty() && Editando(ItemSeriePlaca())) {
    GravaItemSeriePlaca();
    AbreSeriePlaca();
  }
}
