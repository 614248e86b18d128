#include "printing/tests/lista_de_teste.h"

#include "core/rotinas_tela.h"

TListaDeTeste::TListaDeTeste(TComponent* AOwner, std::int64_t Nota) : TForm(AOwner) {
  SetName("F_Nota_Entrada");
  Upd_Nota_Entrada.ModifySQL.SetText(
      "UPDATE NORVA_MAT.NOTA_ENTRADA SET CODIGO_CLIENTE = :CODIGO_CLIENTE,"
      " SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA, ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL"
      " WHERE SEQUENCIAL_NOTA_ENTRADA = :OLD_SEQUENCIAL_NOTA_ENTRADA");
  Declara(Q_Nota, {.Sql = "SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.CODIGO_EMPRESA,"
                          " E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, N.DATA_ENTRADA, N.DATA_EMISSAO, N.TOTAL_PRODUTOS,"
                          " N.VALOR_TOTAL, N.CODIGO_CLIENTE, C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,"
                          " N.SEQUENCIAL_TRANSPORTADORA, N.ID_PROPRIEDADE_RURAL, C.CGC CGC_CLIENTE, F.CGC CGC_FORNECEDOR"
                          " FROM NORVA_MAT.NOTA_ENTRADA N"
                          " JOIN NORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA"
                          " LEFT JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE"
                          " LEFT JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR"
                          " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :NOTA",
                   .CachedUpdates = true,
                   .Update = &Upd_Nota_Entrada});
  Q_Nota.ParamByName("NOTA").SetAsInteger(Nota);
  Q_Nota.Open();
}
