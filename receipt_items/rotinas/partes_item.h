#pragma once
// The parts both item forms are made of besides their own: the shared pages, each with the
// form's row, what the form remembers of the item, and the controls both carry.
#include "receipt_items/rotinas/adicao_item.h"
#include "receipt_items/rotinas/ciap_item.h"
#include "receipt_items/rotinas/controles_item.h"
#include "receipt_items/rotinas/distribuicao_item.h"
#include "receipt_items/rotinas/estado_item.h"
#include "receipt_items/rotinas/localizacao_item.h"
#include "receipt_items/rotinas/lote_item.h"
#include "receipt_items/rotinas/previdencia_item.h"
#include "receipt_items/rotinas/serie_placa_item.h"

// One form's rows of the shared pages.
struct TVariacoesItem {
  const TVariacaoDistribuicao& Distribuicao;
  const TVariacaoLote& Lote;
  const TVariacaoPrevidencia& Previdencia;
  const TVariacaoAdicao& Adicao;
  const TVariacaoCiap& Ciap;
  const TVariacaoLocalizacao& Localizacao;
  const TVariacaoSeriePlaca& SeriePlaca;
};

class TPartesItem : public TDistribuicaoItem,
                    public TLoteItem,
                    public TPrevidenciaItem,
                    public TAdicaoItem,
                    public TCiapItem,
                    public TLocalizacaoItem,
                    public TSeriePlacaItem,
                    public TEstadoItem,
                    public TControlesItem {
public:
  explicit TPartesItem(const TVariacoesItem& Variacoes)
      : TDistribuicaoItem(Variacoes.Distribuicao),
        TLoteItem(Variacoes.Lote),
        TPrevidenciaItem(Variacoes.Previdencia),
        TAdicaoItem(Variacoes.Adicao),
        TCiapItem(Variacoes.Ciap),
        TLocalizacaoItem(Variacoes.Localizacao),
        TSeriePlacaItem(Variacoes.SeriePlaca) {}
};
