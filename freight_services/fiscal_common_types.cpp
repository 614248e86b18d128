// The data contracts that two or three fiscal units declare alike: one row per member, in
// the order the members are declared and written, with the units that declare each.
#include "freight_services/fiscal_common_contracts.h"

namespace {

// The two protocol numbers begin with a small letter and so come last: the members stand in
// ordinal order, where capitals sort before small letters, as WCF data contracts write them by
// default. The data-contract reader expects that order, so a new member belongs in its sorted
// place, not at the end. Only NF-e and CT-e units get this contract, under their own class names.
constexpr TMemberDecl kProtocolos[] = {
    {"Destinatario", "Pessoa2", kOptNil},          {"ParametroIdentificacaoCliente", "string", kOptNil},
    {"RastreamentoPedido", "string", kOptNil},     {"Remetente", "Pessoa2", kOptNil},
    {"protocoloIntegracaoCarga", "Integer", kOpt}, {"protocoloIntegracaoPedido", "Integer", kOpt},
};

// Text, objects and arrays are nillable; numbers, Booleans and enumerations as a rule are not. The
// exceptions here are ExigeAgendamento, GerarCIOT, NaoEObrigatorioInformarNfeNaColeta,
// NaoExigePreenchimentoDeChecklistEntrega, IndicadorIE, TipoFavorecidoCIOT and TipoPagamentoCIOT,
// for which nil is a state of its own beside the values. Pessoa2 also refers back to itself
// through DadosBancarios2.PortadorConta; types are named as text, so the cycle needs no forward
// declaration.
constexpr TMemberDecl kPessoa2[] = {
    {"AdicionarComoOutroEndereco", "Boolean", kOpt},
    {"AtualizarEnderecoPessoa", "Boolean", kOpt},
    {"CNAE", "string", kOptNil},
    {"CPFCNPJ", "string", kOptNil},
    {"Cliente", "Boolean", kOpt},
    {"ClienteExterior", "Boolean", kOpt},
    {"Codigo", "string", kOptNil},
    {"CodigoAtividade", "Integer", kOpt},
    {"CodigoCategoria", "string", kOptNil},
    {"CodigoDocumento", "string", kOptNil},
    {"CodigoDocumentoFornecedor", "string", kOptNil},
    {"CodigoIntegracao", "string", kOptNil},
    {"DadosBancarios", "DadosBancarios2", kOptNil},
    {"Email", "string", kOptNil},
    {"EmailFatura", "string", kOptNil},
    {"Endereco", "Endereco2", kOptNil},
    {"ExigeAgendamento", "Boolean", kOptNil},
    {"ExigirNumeroControleCliente", "Boolean", kOpt},
    {"ExigirNumeroNumeroReferenciaCliente", "Boolean", kOpt},
    {"Fornecedor", "Boolean", kOpt},
    {"GerarCIOT", "Boolean", kOptNil},
    {"GrupoPessoa", "GrupoPessoa2", kOptNil},
    {"IM", "string", kOptNil},
    {"InativarCliente", "Boolean", kOpt},
    {"IndicadorIE", "IndicadorIE", kOptNil},
    {"MesoRegiao", "MesoRegiao2", kOptNil},
    {"NaoEObrigatorioInformarNfeNaColeta", "Boolean", kOptNil},
    {"NaoEnviarParaDocsys", "Boolean", kOpt},
    {"NaoExigePreenchimentoDeChecklistEntrega", "Boolean", kOptNil},
    {"NomeFantasia", "string", kOptNil},
    {"NumeroCUITRUIT", "string", kOptNil},
    {"NumeroCartaoCIOT", "string", kOptNil},
    {"Observacao", "string", kOptNil},
    {"ParametroRateioFormulaExclusivo", "ParametroRateioFormula", kOpt},
    {"RGIE", "string", kOptNil},
    {"RNTRC", "string", kOptNil},
    {"RaioEmMetros", "Integer", kOpt},
    {"RazaoSocial", "string", kOptNil},
    {"RegimeTributario", "RegimeTributario", kOpt},
    {"TipoEmissaoCTeDocumentosExclusivo", "TipoEmissaoCTeDocumentos", kOpt},
    {"TipoFavorecidoCIOT", "TipoFavorecidoCIOT", kOptNil},
    {"TipoPagamentoCIOT", "TipoPagamentoCIOT", kOptNil},
    {"TipoPessoa", "TipoPessoa", kOpt},
};

// Named as {EmpresaPessoas} by Veiculo2, Proprietario2, Porto2 and the {Motorista} contract, so
// the unit's own class is put in for all four. Ativo is a nillable Boolean, whereas
// LiberacaoParaPagamentoAutomatico and SimplesNacional are only optional. Here Endereco is the
// structured Endereco2, and Emails is one text, not an array.
constexpr TMemberDecl kEmpresaPessoas[] = {
    {"Atividade", "Integer", kOpt},
    {"Ativo", "Boolean", kOptNil},
    {"CNPJ", "string", kOptNil},
    {"Certificado", "Certificado2", kOptNil},
    {"CodigoDocumento", "string", kOptNil},
    {"CodigoIntegracao", "string", kOptNil},
    {"DadosBancarios", "DadosBancarios2", kOptNil},
    {"Emails", "string", kOptNil},
    {"EmissaoDocumentosForaDoSistema", "Boolean", kOpt},
    {"Endereco", "Endereco2", kOptNil},
    {"IE", "string", kOptNil},
    {"InscricaoMunicipal", "string", kOptNil},
    {"InscricaoST", "string", kOptNil},
    {"LiberacaoParaPagamentoAutomatico", "Boolean", kOpt},
    {"NomeFantasia", "string", kOptNil},
    {"RNTRC", "string", kOptNil},
    {"RazaoSocial", "string", kOptNil},
    {"RegimeTributario", "RegimeTributario", kOpt},
    {"SimplesNacional", "Boolean", kOpt},
};

// The other contract with the XML name Empresa; its namespace key Dominio.ObjetosDeValor keeps the
// two apart. It is flat: Endereco is plain text with Numero, Bairro and CEP beside it, and dates
// are text too. OptanteSimplesNacional may be nil, while the three StatusEmail Booleans may not.
// Inscricao_ST follows InscricaoEstadual because an underscore sorts after capital letters.
constexpr TMemberDecl kEmpresaObjetosDeValor[] = {
    {"ANTT", "string", kOptNil},
    {"Bairro", "string", kOptNil},
    {"CEP", "string", kOptNil},
    {"CNAE", "string", kOptNil},
    {"CNPJ", "string", kOptNil},
    {"CodigoIBGECidade", "Integer", kOpt},
    {"CodigoIntegracao", "string", kOptNil},
    {"Complemento", "string", kOptNil},
    {"Contato", "string", kOptNil},
    {"DataEmissaoANTT", "string", kOptNil},
    {"DataFinalCertificado", "string", kOptNil},
    {"DataInicialCertificado", "string", kOptNil},
    {"DataValidadeANTT", "string", kOptNil},
    {"Email", "string", kOptNil},
    {"EmailAdministrativo", "string", kOptNil},
    {"EmailContador", "string", kOptNil},
    {"Endereco", "string", kOptNil},
    {"Fax", "string", kOptNil},
    {"InscricaoEstadual", "string", kOptNil},
    {"Inscricao_ST", "string", kOptNil},
    {"NomeContador", "string", kOptNil},
    {"NomeFantasia", "string", kOptNil},
    {"Numero", "string", kOptNil},
    {"OptanteSimplesNacional", "Boolean", kOptNil},
    {"RazaoSocial", "string", kOptNil},
    {"Responsavel", "string", kOptNil},
    {"SenhaCertificado", "string", kOptNil},
    {"SerieCertificado", "string", kOptNil},
    {"Status", "string", kOptNil},
    {"StatusEmail", "Boolean", kOpt},
    {"StatusEmailAdministrativo", "Boolean", kOpt},
    {"StatusEmailContador", "Boolean", kOpt},
    {"Suframa", "string", kOptNil},
    {"Telefone", "string", kOptNil},
    {"TelefoneContador", "string", kOptNil},
    {"TelefoneContato", "string", kOptNil},
    {"TipoInclusaoPedagioBaseCalculoICMS", "TipoInclusaoPedagioBaseCalculoICMS", kOpt},
};

// The fourth field names the XML element of each item: ModelosVeiculares holds ModeloVeicular
// elements, each of class ModeloVeicular2 by way of ArrayOfModeloVeicular. TiposOperacaoes is the
// wire name as it stands, so it must not be respelt here alone.
constexpr TMemberDecl kGrupoPessoa2[] = {
    {"CodigoIntegracao", "string", kOptNil},
    {"Descricao", "string", kOptNil},
    {"ModelosVeiculares", "ArrayOfModeloVeicular", kOptNil, "ModeloVeicular"},
    {"TiposOperacaoes", "ArrayOfTipoOperacao", kOptNil, "TipoOperacao"},
};

// The only shared contract with TXSDateTime members; dates in the other contracts are text.
// Neither date can be nil, so a missing one is an absent element.
constexpr TMemberDecl kCertificado2[] = {
    {"CertificadoAtivo", "Boolean", kOpt},
    {"DataFim", "TXSDateTime", kOpt},
    {"DataInicio", "TXSDateTime", kOpt},
};

// PortadorConta leads back to Pessoa2, which has a DadosBancarios2 of its own, so an account
// holder can carry further accounts to any depth. Code that walks or copies these objects has to
// end the descent itself.
constexpr TMemberDecl kDadosBancarios2[] = {
    {"Agencia", "string", kOptNil},        {"Banco", "Banco2", kOptNil},
    {"DigitoAgencia", "string", kOptNil},  {"NumeroConta", "string", kOptNil},
    {"PortadorConta", "Pessoa2", kOptNil}, {"TipoContaBanco", "TipoContaBanco", kOpt},
};

// Both members are text, so a bank code such as 001 keeps its leading zeros.
constexpr TMemberDecl kBanco2[] = {
    {"CodigoBanco", "string", kOptNil},
    {"NomeBanco", "string", kOptNil},
};

// Reached as {CentroResultado} from Veiculo2 and Equipamento2. Codigo is a plain integer that
// cannot be nil, so absence is the only way to leave it unset.
constexpr TMemberDecl kCentroResultado[] = {
    {"Codigo", "Integer", kOpt},
    {"Descricao", "string", kOptNil},
};

constexpr TMemberDecl kMesoRegiao2[] = {
    {"CodigoIntegracao", "string", kOptNil},
    {"Descricao", "string", kOptNil},
};

// The type of Endereco2.Cidade. Its namespace key is Dominio.ObjetosDeValor, while the Regiao2 and
// Pais2 it contains are under Embarcador.Localidade, so one address mixes two namespaces. IBGE is
// an integer, but CodigoDocumento and CodigoIntegracao are text.
constexpr TMemberDecl kLocalidade2[] = {
    {"Atualizar", "Boolean", kOpt},
    {"Codigo", "Integer", kOpt},
    {"CodigoDocumento", "string", kOptNil},
    {"CodigoIntegracao", "string", kOptNil},
    {"Descricao", "string", kOptNil},
    {"IBGE", "Integer", kOpt},
    {"Pais", "Pais2", kOptNil},
    {"Regiao", "Regiao2", kOptNil},
    {"SiglaUF", "string", kOptNil},
};

// Telefone2 is a member of type string, not a type class like other names here that end in 2.
// Latitude and Longitude are text, so the type does not fix their number format. CEP comes before
// Cidade, and DDDTelefone before DadosComplementares, since capitals sort first.
constexpr TMemberDecl kEndereco2[] = {
    {"Bairro", "string", kOptNil},
    {"CEP", "string", kOptNil},
    {"CEPSemFormato", "string", kOptNil},
    {"Cidade", "Localidade2", kOptNil},
    {"CodigoIntegracao", "string", kOptNil},
    {"CodigoTelefonicoPais", "string", kOptNil},
    {"Complemento", "string", kOptNil},
    {"DDDTelefone", "string", kOptNil},
    {"DadosComplementares", "EnderecoDadosComplementares2", kOptNil},
    {"EnderecoConcatenado", "string", kOptNil},
    {"InscricaoEstadual", "string", kOptNil},
    {"Latitude", "string", kOptNil},
    {"Logradouro", "string", kOptNil},
    {"Longitude", "string", kOptNil},
    {"Numero", "string", kOptNil},
    {"Telefone", "string", kOptNil},
    {"Telefone2", "string", kOptNil},
    {"UF", "string", kOptNil},
};

// Endereco is text here, not Endereco2, so the extra address data ends at this level and cannot
// nest.
constexpr TMemberDecl kEnderecoDadosComplementares2[] = {
    {"Bairro", "string", kOptNil},
    {"Complemento", "string", kOptNil},
    {"Endereco", "string", kOptNil},
    {"NumeroLote", "string", kOptNil},
};

constexpr TMemberDecl kRegiao2[] = {
    {"CodigoIntegracao", "string", kOptNil},
    {"CodigoIntegracaoLocalidadePolo", "string", kOptNil},
    {"Descricao", "string", kOptNil},
    {"IBGELocalidadePolo", "Integer", kOpt},
};

constexpr TMemberDecl kPais2[] = {
    {"CodigoPais", "Integer", kOpt},
    {"NomePais", "string", kOptNil},
    {"SiglaPais", "string", kOptNil},
};

// Reboques makes the type recursive: its items are Veiculo2 again, by way of ArrayOfVeiculo.
// CentroResultado and Transportador have brace keys as types; Motoristas does not, since its key
// sits in the item type of ArrayOfMotorista. Only a member's type is resolved, not its name or
// item name, so those stay the same in every unit. PossuiTagValePedagio and TipoTagValePedagio may
// be nil, while PossuiRastreador and the other enumerations may not.
constexpr TMemberDecl kVeiculo2[] = {
    {"Anexos", "ArrayOfAnexo", kOptNil, "Anexo"},
    {"AnoFabricacao", "Integer", kOpt},
    {"AnoModelo", "Integer", kOpt},
    {"Ativo", "Boolean", kOpt},
    {"CapacidadeKG", "Integer", kOpt},
    {"CapacidadeM3", "Integer", kOpt},
    {"CapacidadeMaximaTanque", "TXSDecimal", kOpt},
    {"CentroResultado", "{CentroResultado}", kOptNil},
    {"Codigo", "Integer", kOpt},
    {"Cor", "string", kOptNil},
    {"DataAquisicao", "string", kOptNil},
    {"DataRetiradaCtrn", "string", kOptNil},
    {"DataSuspensaoFim", "string", kOptNil},
    {"DataSuspensaoInicio", "string", kOptNil},
    {"DataValidadeGR", "string", kOptNil},
    {"DescricaoMarcaVeiculo", "string", kOptNil},
    {"DescricaoModeloVeiculo", "string", kOptNil},
    {"Equipamentos", "ArrayOfEquipamento", kOptNil, "Equipamento"},
    {"GrupoPessoaSegmento", "GrupoPessoa2", kOptNil},
    {"KilometragemAtual", "Integer", kOpt},
    {"MaxGross", "Integer", kOpt},
    {"Modelo", "Modelo2", kOptNil},
    {"ModeloVeicular", "ModeloVeicular2", kOptNil},
    {"MotivoBloqueio", "string", kOptNil},
    {"Motoristas", "ArrayOfMotorista", kOptNil, "Motorista"},
    {"NumeroCartaoValePedagio", "string", kOptNil},
    {"NumeroChassi", "string", kOptNil},
    {"NumeroContainer", "string", kOptNil},
    {"NumeroEquipamentoRastreador", "string", kOptNil},
    {"NumeroFrota", "string", kOptNil},
    {"NumeroMotor", "string", kOptNil},
    {"OrdemReboque", "Integer", kOpt},
    {"Placa", "string", kOptNil},
    {"PossuiRastreador", "Boolean", kOpt},
    {"PossuiTagValePedagio", "Boolean", kOptNil},
    {"Proprietario", "Proprietario2", kOptNil},
    {"RNTC", "string", kOptNil},
    {"Reboques", "ArrayOfVeiculo", kOptNil, "Veiculo"},
    {"Renavam", "string", kOptNil},
    {"SegmentoVeiculo", "SegmentoVeiculo2", kOptNil},
    {"Tara", "Integer", kOpt},
    {"TaraContainer", "Integer", kOpt},
    {"TecnologiaRastreador", "TecnologiaRastreador2", kOptNil},
    {"TipoCarroceria", "TipoCarroceria", kOpt},
    {"TipoComunicacaoRastreador", "TipoComunicacaoRastreador2", kOptNil},
    {"TipoPropriedadeVeiculo", "TipoPropriedadeVeiculo", kOpt},
    {"TipoRodado", "TipoRodado", kOpt},
    {"TipoTagValePedagio", "ModoCompraValePedagioTarget", kOptNil},
    {"TipoVeiculo", "TipoVeiculo", kOpt},
    {"Transportador", "{EmpresaPessoas}", kOptNil},
    {"UF", "string", kOptNil},
    {"ValorContainerAverbacao", "TXSDecimal", kOpt},
    {"XCampo", "string", kOptNil},
    {"XTexto", "string", kOptNil},
};

constexpr TMemberDecl kModelo2[] = {
    {"Ativo", "Boolean", kOpt},        {"CodigoFIPE", "string", kOptNil}, {"CodigoIntegracao", "string", kOptNil},
    {"Descricao", "string", kOptNil},  {"Marca", "Marca2", kOptNil},      {"NumeroEixos", "Integer", kOpt},
    {"PossuiArla32", "Boolean", kOpt},
};

constexpr TMemberDecl kMarca2[] = {
    {"Ativo", "Boolean", kOpt},
    {"CodigoIntegracao", "string", kOptNil},
    {"Descricao", "string", kOptNil},
    {"TipoVeiculo", "TipoVeiculo", kOpt},
};

// TipoTACVeiculo has the enumeration TipoProprietarioVeiculo, whose name does not match the
// member's. FornecedorValePedagio and ResponsavelValePedagio are Pessoa2 objects, but
// TransportadorTerceiro is the company contract {EmpresaPessoas}, so it needs a different class
// from the two beside it.
constexpr TMemberDecl kProprietario2[] = {
    {"CIOT", "string", kOptNil},
    {"FornecedorValePedagio", "Pessoa2", kOptNil},
    {"NumeroCompraValePedagio", "string", kOptNil},
    {"ResponsavelValePedagio", "Pessoa2", kOptNil},
    {"TipoTACVeiculo", "TipoProprietarioVeiculo", kOpt},
    {"TransportadorTerceiro", "{EmpresaPessoas}", kOptNil},
    {"ValorValePedagio", "TXSDecimal", kOpt},
};

// Marca, Modelo and Segmento are plain text here, where the vehicle contracts use Marca2, Modelo2
// and SegmentoVeiculo2. The wire name is Renavan in this contract and Renavam in Veiculo2; each
// must stay as it is. Hodometro and Horimetro are decimals, while Veiculo2.KilometragemAtual is an
// integer.
constexpr TMemberDecl kEquipamento2[] = {
    {"AnoFabricacao", "Integer", kOpt},
    {"AnoModelo", "Integer", kOpt},
    {"Ativo", "Boolean", kOpt},
    {"CapacidadeTanque", "TXSDecimal", kOpt},
    {"CentroResultado", "{CentroResultado}", kOptNil},
    {"Chassi", "string", kOptNil},
    {"Codigo", "Integer", kOpt},
    {"Cor", "string", kOptNil},
    {"DataAquisicao", "string", kOptNil},
    {"Descricao", "string", kOptNil},
    {"Hodometro", "TXSDecimal", kOpt},
    {"Horimetro", "TXSDecimal", kOpt},
    {"Marca", "string", kOptNil},
    {"Modelo", "string", kOptNil},
    {"Numero", "string", kOptNil},
    {"Renavan", "string", kOptNil},
    {"Segmento", "string", kOptNil},
};

constexpr TMemberDecl kSegmentoVeiculo2[] = {
    {"Codigo", "Integer", kOpt},
    {"Descricao", "string", kOptNil},
};

constexpr TMemberDecl kTecnologiaRastreador2[] = {
    {"CodigoIntegracao", "string", kOptNil},
    {"CodigoInterno", "Integer", kOpt},
    {"Descricao", "string", kOptNil},
};

constexpr TMemberDecl kTipoComunicacaoRastreador2[] = {
    {"CodigoIntegracao", "string", kOptNil},
    {"Descricao", "string", kOptNil},
};

// Reached singly from Veiculo2.ModeloVeicular and as a list from GrupoPessoa2.ModelosVeiculares,
// so a change here shows in both. DivisaoCapacidade leads on to the capacity rows and their units
// of measure. It is not Modelo2, which Veiculo2 also holds and which leads to Marca2.
constexpr TMemberDecl kModeloVeicular2[] = {
    {"CodigoAgrupamentoCarga", "string", kOptNil},
    {"CodigoIntegracao", "string", kOptNil},
    {"CodigoInterno", "Integer", kOpt},
    {"Descricao", "string", kOptNil},
    {"DivisaoCapacidade", "ArrayOfDivisaoCapacidadeModeloVeicular", kOptNil, "DivisaoCapacidadeModeloVeicular"},
    {"QuantidadeExtraExcedenteTolerado", "TXSDecimal", kOpt},
    {"TipoModeloVeicular", "TipoModeloVeicularCarga", kOpt},
};

// Coluna and Piso are nillable integers, so a missing column or floor can be told from number 0;
// Codigo has no nil. UnidadeDeMedida is a nested object, not the enumeration of nearly the same
// name.
constexpr TMemberDecl kDivisaoCapacidadeModeloVeicular2[] = {
    {"Capacidade", "TXSDecimal", kOpt}, {"Codigo", "Integer", kOpt},  {"Coluna", "Integer", kOptNil},
    {"Descricao", "string", kOptNil},   {"Piso", "Integer", kOptNil}, {"UnidadeDeMedida", "UnidadeDeMedida2", kOptNil},
};

// Wraps the enumeration: the member UnidadeMedida has the key {UnidadeMedida} as its type, and the
// constructor swaps in the unit's own enumeration name. This class itself has the same name in
// every unit, so only the inner type varies.
constexpr TMemberDecl kUnidadeDeMedida2[] = {
    {"Codigo", "Integer", kOpt},
    {"Descricao", "string", kOptNil},
    {"UnidadeMedida", "{UnidadeMedida}", kOpt},
};

// Bank data appears twice, as the single DadosBancarios and as the list ListaDadosBancarios, both
// of class DadosBancarios2, so a change to that class reaches both. Escolaridade, EstadoCivil and
// OrgaoEmissorRG may be nil, but tipoMotorista may not. That member starts with a small letter and
// so comes last. Dates such as DataNascimento and DataValidadeGR are text, so their type does not
// fix a format.
constexpr TMemberDecl kMotorista[] = {
    {"Ativo", "Boolean", kOptNil},
    {"CPF", "string", kOptNil},
    {"CategoriaCNH", "string", kOptNil},
    {"Codigo", "Integer", kOpt},
    {"CodigoIntegracao", "string", kOptNil},
    {"DadosBancarios", "DadosBancarios2", kOptNil},
    {"DataAdmissao", "string", kOptNil},
    {"DataEmissaoRG", "string", kOptNil},
    {"DataHabilitacao", "string", kOptNil},
    {"DataNascimento", "string", kOptNil},
    {"DataSuspensaoFim", "string", kOptNil},
    {"DataSuspensaoInicio", "string", kOptNil},
    {"DataValidadeGR", "string", kOptNil},
    {"DataVencimentoHabilitacao", "string", kOptNil},
    {"Email", "string", kOptNil},
    {"Endereco", "Endereco2", kOptNil},
    {"Escolaridade", "Escolaridade", kOptNil},
    {"EstadoCivil", "EstadoCivil", kOptNil},
    {"EstadoRG", "string", kOptNil},
    {"ListaContatos", "ArrayOfMotoristaContato", kOptNil, "MotoristaContato"},
    {"ListaDadosBancarios", "ArrayOfDadosBancarios", kOptNil, "DadosBancarios"},
    {"MotivoBloqueio", "string", kOptNil},
    {"Nome", "string", kOptNil},
    {"NumeroCartao", "string", kOptNil},
    {"NumeroHabilitacao", "string", kOptNil},
    {"NumeroPISPASEP", "string", kOptNil},
    {"OrgaoEmissorRG", "OrgaoEmissorRG", kOptNil},
    {"RG", "string", kOptNil},
    {"Transportador", "{EmpresaPessoas}", kOptNil},
    {"tipoMotorista", "TipoMotorista", kOpt},
};

constexpr TMemberDecl kMotoristaContato2[] = {
    {"CPF", "string", kOptNil},  {"DataNascimento", "string", kOptNil}, {"Email", "string", kOptNil},
    {"Nome", "string", kOptNil}, {"Telefone", "string", kOptNil},       {"TipoParentesco", "TipoParentesco", kOpt},
};

// Arquivo is text, not the byte array that the units register as StreamBody, so whatever it
// carries has to be valid as XML text.
constexpr TMemberDecl kAnexo2[] = {
    {"Arquivo", "string", kOptNil},
    {"Extensao", "string", kOptNil},
    {"Nome", "string", kOptNil},
};

// For NF-e and MDF-e only, the same mask as its enumeration TipoCompraValePedagio. TipoCompra may
// be nil although the enumeration has Nenhum, so nil and Nenhum are distinct on the wire. The two
// CNPJ members are text, which keeps leading zeros.
constexpr TMemberDecl kValePedagio2[] = {
    {"CNPJFornecedor", "string", kOptNil},         {"CNPJResponsavel", "string", kOptNil},
    {"CodigoAgendamentoPorto", "string", kOptNil}, {"NumeroComprovante", "string", kOptNil},
    {"QuantidadeEixos", "Integer", kOpt},          {"TipoCompra", "TipoCompraValePedagio", kOptNil},
    {"ValorValePedagio", "TXSDecimal", kOpt},
};

// The two CNPJ lists share ArrayOfstring, whose items are elements named string and whose
// namespace is that of the #arrays key, not this contract's. The four multimodal enumerations are
// optional without nil, but each has the value Nenhum.
constexpr TMemberDecl kTipoOperacao2[] = {
    {"Atualizar", "Boolean", kOpt},
    {"BloquearEmissaoDeEntidadeSemCadastro", "Boolean", kOpt},
    {"BloquearEmissaoDosDestinatario", "Boolean", kOpt},
    {"CNPJsDaOperacao", "ArrayOfstring", kOptNil, "string"},
    {"CNPJsDestinatariosNaoAutorizados", "ArrayOfstring", kOptNil, "string"},
    {"CodigoIntegracao", "string", kOptNil},
    {"Descricao", "string", kOptNil},
    {"ModalPropostaMultimodal", "ModalPropostaMultimodal", kOpt},
    {"TipoCobrancaMultimodal", "TipoCobrancaMultimodal", kOpt},
    {"TipoPropostaMultimodal", "TipoPropostaMultimodal", kOpt},
    {"TipoServicoMultimodal", "TipoServicoMultimodal", kOpt},
};

// CodigoIntegracao is an integer here, as in TipoContainer2, Navio2, Porto2, TerminalPorto2 and
// Viagem2; in Pessoa2, Endereco2 and TipoOperacao2 the same name is text. Tara is an integer, yet
// a decimal in TipoContainer2, so copying between the two needs a conversion. DencidadeProduto is
// the wire name as it stands.
constexpr TMemberDecl kContainer2[] = {
    {"Atualizar", "Boolean", kOpt},
    {"Codigo", "Integer", kOpt},
    {"CodigoIntegracao", "Integer", kOpt},
    {"DencidadeProduto", "TXSDecimal", kOpt},
    {"Descricao", "string", kOptNil},
    {"InativarCadastro", "Boolean", kOpt},
    {"Lacre1", "string", kOptNil},
    {"Lacre2", "string", kOptNil},
    {"Lacre3", "string", kOptNil},
    {"Numero", "string", kOptNil},
    {"PesoLiquido", "TXSDecimal", kOpt},
    {"Tara", "Integer", kOpt},
    {"TipoContainer", "TipoContainer2", kOptNil},
    {"TipoPropriedade", "TipoPropriedadeContainer", kOpt},
    {"Volume", "TXSDecimal", kOpt},
};

constexpr TMemberDecl kTipoContainer2[] = {
    {"Atualizar", "Boolean", kOpt},
    {"Codigo", "Integer", kOpt},
    {"CodigoDocumento", "string", kOptNil},
    {"CodigoIntegracao", "Integer", kOpt},
    {"Descricao", "string", kOptNil},
    {"FFE", "string", kOptNil},
    {"InativarCadastro", "Boolean", kOpt},
    {"MetrosCubicos", "TXSDecimal", kOpt},
    {"PesoLiquido", "TXSDecimal", kOpt},
    {"PesoMaximo", "TXSDecimal", kOpt},
    {"TEU", "string", kOptNil},
    {"Tara", "TXSDecimal", kOpt},
    {"Valor", "TXSDecimal", kOpt},
};

// The top of the freight value tree: ComponentesAdicionais leads to ComponenteAdicional2 and then
// Componente2, while ICMS and ISS hold the tax details. The totals are decimals of their own;
// nothing in these rows ties them to the components. The types below it have the same mask, NF-e
// and CT-e, and must keep it together.
constexpr TMemberDecl kFreteValor2[] = {
    {"ComponentesAdicionais", "ArrayOfComponenteAdicional", kOptNil, "ComponenteAdicional"},
    {"FreteFilialEmissora", "TXSDecimal", kOpt},
    {"FreteProprio", "TXSDecimal", kOpt},
    {"ICMS", "ICMS2", kOptNil},
    {"ISS", "ISS2", kOptNil},
    {"ValorAReceberSemImpostoIncluso", "TXSDecimal", kOpt},
    {"ValorPrestacaoServico", "TXSDecimal", kOpt},
    {"ValorTotalAReceber", "TXSDecimal", kOpt},
};

constexpr TMemberDecl kComponente2[] = {
    {"CodigoIntegracao", "string", kOptNil},
    {"Descricao", "string", kOptNil},
    {"TipoComponenteFrete", "TipoComponenteFrete", kOpt},
};

constexpr TMemberDecl kComponenteAdicional2[] = {
    {"Componente", "Componente2", kOptNil},
    {"DescontarValorTotalAReceber", "Boolean", kOpt},
    {"IncluirBaseCalculoICMS", "Boolean", kOpt},
    {"ValorComponente", "TXSDecimal", kOpt},
};

// TXSDecimal members carry kOpt throughout these tables: an amount can be left out but not sent as
// nil. CST is text, so a code such as 00 keeps both digits. PercentualInclusaoBC and
// PercentualReducaoBC are separate members, not one signed value.
constexpr TMemberDecl kICMS2[] = {
    {"Aliquota", "TXSDecimal", kOpt},
    {"CST", "string", kOptNil},
    {"ExibirNaDacte", "Boolean", kOpt},
    {"IncluirICMSBC", "Boolean", kOpt},
    {"ObservacaoCTe", "string", kOptNil},
    {"PercentualInclusaoBC", "TXSDecimal", kOpt},
    {"PercentualReducaoBC", "TXSDecimal", kOpt},
    {"SimplesNacional", "Boolean", kOpt},
    {"ValorBaseCalculoICMS", "TXSDecimal", kOpt},
    {"ValorCreditoPresumido", "TXSDecimal", kOpt},
    {"ValorICMS", "TXSDecimal", kOpt},
    {"ValorTotalTributos", "TXSDecimal", kOpt},
};

// Its flag is IncluirISSBaseCalculo, where ICMS2 has IncluirICMSBC; the names do not follow one
// pattern, so take them from the table. Every member but that flag is a decimal, and none can be
// nil.
constexpr TMemberDecl kISS2[] = {
    {"Aliquota", "TXSDecimal", kOpt},           {"IncluirISSBaseCalculo", "Boolean", kOpt},
    {"PercentualRetencao", "TXSDecimal", kOpt}, {"ValorBaseCalculoISS", "TXSDecimal", kOpt},
    {"ValorISS", "TXSDecimal", kOpt},           {"ValorRetencaoISS", "TXSDecimal", kOpt},
};

// CodigoIMO and CodigoIRIN come before CodigoIntegracao because M and R sort before the small n.
// Both are text, while Codigo and CodigoIntegracao are integers.
constexpr TMemberDecl kNavio2[] = {
    {"Atualizar", "Boolean", kOpt},         {"Codigo", "Integer", kOpt},
    {"CodigoDocumento", "string", kOptNil}, {"CodigoEmbarcacao", "string", kOptNil},
    {"CodigoIMO", "string", kOptNil},       {"CodigoIRIN", "string", kOptNil},
    {"CodigoIntegracao", "Integer", kOpt},  {"Descricao", "string", kOptNil},
    {"InativarCadastro", "Boolean", kOpt},  {"TipoEmbarcacao", "TipoEmbarcacao", kOpt},
};

// Localidade holds an Endereco2, a full address, not a Localidade2. Empresa is the
// {EmpresaPessoas} contract, swapped for the unit's class. DiasAntesDoPodParaEnvioDaDocumentacao
// may be nil, so zero days and no setting stay apart; QuantidadeHorasFaturamentoAutomatico has no
// nil.
constexpr TMemberDecl kPorto2[] = {
    {"AtivarDespachanteComoConsignatario", "Boolean", kOpt},
    {"Atualizar", "Boolean", kOpt},
    {"Codigo", "Integer", kOpt},
    {"CodigoDocumento", "string", kOptNil},
    {"CodigoIATA", "string", kOptNil},
    {"CodigoIntegracao", "Integer", kOpt},
    {"CodigoMercante", "string", kOptNil},
    {"Descricao", "string", kOptNil},
    {"DiasAntesDoPodParaEnvioDaDocumentacao", "Integer", kOptNil},
    {"Empresa", "{EmpresaPessoas}", kOptNil},
    {"InativarCadastro", "Boolean", kOpt},
    {"Localidade", "Endereco2", kOptNil},
    {"QuantidadeHorasFaturamentoAutomatico", "Integer", kOpt},
};

// Terminal is a Pessoa2 and Porto a full Porto2, so one terminal can bring in a person, a port
// and, through the port, a company. QuantidadeDiasEnvioDocumentacao cannot be nil, unlike the
// similar day count in Porto2.
constexpr TMemberDecl kTerminalPorto2[] = {
    {"Atualizar", "Boolean", kOpt},
    {"Codigo", "Integer", kOpt},
    {"CodigoDocumento", "string", kOptNil},
    {"CodigoIntegracao", "Integer", kOpt},
    {"CodigoMercante", "string", kOptNil},
    {"CodigoObservacaoContribuinte", "string", kOptNil},
    {"CodigoTerminal", "string", kOptNil},
    {"Descricao", "string", kOptNil},
    {"InativarCadastro", "Boolean", kOpt},
    {"Porto", "Porto2", kOptNil},
    {"QuantidadeDiasEnvioDocumentacao", "Integer", kOpt},
    {"Terminal", "Pessoa2", kOptNil},
};

// Item type of Viagem2.Schedules. It repeats the date, berth and confirmation members of Viagem2
// but has no Codigo, so an item has no number of its own to be found by.
constexpr TMemberDecl kSchedule2[] = {
    {"Atualizar", "Boolean", kOpt},
    {"DataDeadLine", "string", kOptNil},
    {"DataPrevisaoChegadaNavio", "string", kOptNil},
    {"DataPrevisaoSaidaNavio", "string", kOptNil},
    {"ETAConfirmado", "Boolean", kOpt},
    {"ETSConfirmado", "Boolean", kOpt},
    {"InativarCadastro", "Boolean", kOpt},
    {"PortoAtracacao", "Porto2", kOptNil},
    {"TerminalAtracacao", "TerminalPorto2", kOptNil},
};

// The port, terminal and dates stand here once and again in each item of Schedules, so a change to
// one set of members has to be weighed for the other. Direcao has the type
// DirecaoViagemMultimodal, whose name does not match the member's.
constexpr TMemberDecl kViagem2[] = {
    {"Atualizar", "Boolean", kOpt},
    {"Codigo", "Integer", kOpt},
    {"CodigoIntegracao", "Integer", kOpt},
    {"DataDeadLine", "string", kOptNil},
    {"DataPrevisaoChegadaNavio", "string", kOptNil},
    {"DataPrevisaoSaidaNavio", "string", kOptNil},
    {"Descricao", "string", kOptNil},
    {"Direcao", "DirecaoViagemMultimodal", kOpt},
    {"ETAConfirmado", "Boolean", kOpt},
    {"ETSConfirmado", "Boolean", kOpt},
    {"InativarCadastro", "Boolean", kOpt},
    {"Navio", "Navio2", kOptNil},
    {"NumeroViagem", "Integer", kOpt},
    {"PortoAtracacao", "Porto2", kOptNil},
    {"Schedules", "ArrayOfSchedule", kOptNil, "Schedule"},
    {"TerminalAtracacao", "TerminalPorto2", kOptNil},
};

// Each row gives the units, then type class, element class, XML name, namespace key and members.
// The constructor looks up a brace key in the first two names with the same entry but takes a
// different name from it: the type class for one, the element class for the other. The two Empresa
// rows share an XML name, so their namespace keys must differ. Pessoa2 and DadosBancarios2 name
// each other, so no order of the rows puts every type before its use. The MDF-e unit skips a row
// marked fuNFe | fuCTe, as 3 & 4 is 0.
constexpr TFiscalClass kClasses[] = {
    {fuNFe | fuCTe,
     {"{Protocolos}", "{Protocolos}", "Protocolos", "Dominio.ObjetosDeValor.WebService.Carga", kProtocolos}},
    {fuNFe | fuCTe | fuMDFe, {"Pessoa2", "Pessoa", "Pessoa", "Dominio.ObjetosDeValor.Embarcador.Pessoas", kPessoa2}},
    {fuNFe | fuCTe | fuMDFe,
     {"{EmpresaPessoas}", "{EmpresaPessoas}", "Empresa", "Dominio.ObjetosDeValor.Embarcador.Pessoas", kEmpresaPessoas}},
    {fuNFe | fuMDFe,
     {"{EmpresaObjetosDeValor}", "{EmpresaObjetosDeValor}", "Empresa", "Dominio.ObjetosDeValor",
      kEmpresaObjetosDeValor}},
    {fuNFe | fuCTe | fuMDFe,
     {"GrupoPessoa2", "GrupoPessoa", "GrupoPessoa", "Dominio.ObjetosDeValor.Embarcador.Pessoas", kGrupoPessoa2}},
    {fuNFe | fuCTe | fuMDFe,
     {"Certificado2", "Certificado", "Certificado", "Dominio.ObjetosDeValor.Embarcador.Pessoas", kCertificado2}},
    {fuNFe | fuCTe | fuMDFe,
     {"DadosBancarios2", "DadosBancarios", "DadosBancarios", "Dominio.ObjetosDeValor.Embarcador.Pessoas",
      kDadosBancarios2}},
    {fuNFe | fuCTe | fuMDFe, {"Banco2", "Banco", "Banco", "Dominio.ObjetosDeValor.Embarcador.Pessoas", kBanco2}},
    {fuNFe | fuCTe | fuMDFe,
     {"{CentroResultado}", "{CentroResultado}", "CentroResultado", "Dominio.ObjetosDeValor.Embarcador.Financeiro",
      kCentroResultado}},
    {fuNFe | fuCTe | fuMDFe,
     {"MesoRegiao2", "MesoRegiao", "MesoRegiao", "Dominio.ObjetosDeValor.WebService", kMesoRegiao2}},
    {fuNFe | fuCTe | fuMDFe, {"Localidade2", "Localidade", "Localidade", "Dominio.ObjetosDeValor", kLocalidade2}},
    {fuNFe | fuCTe | fuMDFe,
     {"Endereco2", "Endereco", "Endereco", "Dominio.ObjetosDeValor.Embarcador.Localidade", kEndereco2}},
    {fuNFe | fuCTe | fuMDFe,
     {"EnderecoDadosComplementares2", "EnderecoDadosComplementares", "EnderecoDadosComplementares",
      "Dominio.ObjetosDeValor.Embarcador.Localidade", kEnderecoDadosComplementares2}},
    {fuNFe | fuCTe | fuMDFe, {"Regiao2", "Regiao", "Regiao", "Dominio.ObjetosDeValor.Embarcador.Localidade", kRegiao2}},
    {fuNFe | fuCTe | fuMDFe, {"Pais2", "Pais", "Pais", "Dominio.ObjetosDeValor.Embarcador.Localidade", kPais2}},
    {fuNFe | fuCTe | fuMDFe, {"Veiculo2", "Veiculo", "Veiculo", "Dominio.ObjetosDeValor.Embarcador.Frota", kVeiculo2}},
    {fuNFe | fuCTe | fuMDFe, {"Modelo2", "Modelo", "Modelo", "Dominio.ObjetosDeValor.Embarcador.Frota", kModelo2}},
    {fuNFe | fuCTe | fuMDFe, {"Marca2", "Marca", "Marca", "Dominio.ObjetosDeValor.Embarcador.Frota", kMarca2}},
    {fuNFe | fuCTe | fuMDFe,
     {"Proprietario2", "Proprietario", "Proprietario", "Dominio.ObjetosDeValor.Embarcador.Frota", kProprietario2}},
    {fuNFe | fuCTe | fuMDFe,
     {"Equipamento2", "Equipamento", "Equipamento", "Dominio.ObjetosDeValor.Embarcador.Frota", kEquipamento2}},
    {fuNFe | fuCTe | fuMDFe,
     {"SegmentoVeiculo2", "SegmentoVeiculo", "SegmentoVeiculo", "Dominio.ObjetosDeValor.Embarcador.Frota",
      kSegmentoVeiculo2}},
    {fuNFe | fuCTe | fuMDFe,
     {"TecnologiaRastreador2", "TecnologiaRastreador", "TecnologiaRastreador",
      "Dominio.ObjetosDeValor.Embarcador.Frota", kTecnologiaRastreador2}},
    {fuNFe | fuCTe | fuMDFe,
     {"TipoComunicacaoRastreador2", "TipoComunicacaoRastreador", "TipoComunicacaoRastreador",
      "Dominio.ObjetosDeValor.Embarcador.Frota", kTipoComunicacaoRastreador2}},
    {fuNFe | fuCTe | fuMDFe,
     {"ModeloVeicular2", "ModeloVeicular", "ModeloVeicular", "Dominio.ObjetosDeValor.Embarcador.Carga",
      kModeloVeicular2}},
    {fuNFe | fuCTe | fuMDFe,
     {"DivisaoCapacidadeModeloVeicular2", "DivisaoCapacidadeModeloVeicular", "DivisaoCapacidadeModeloVeicular",
      "Dominio.ObjetosDeValor.Embarcador.Carga", kDivisaoCapacidadeModeloVeicular2}},
    {fuNFe | fuCTe | fuMDFe,
     {"UnidadeDeMedida2", "UnidadeDeMedida", "UnidadeDeMedida", "Dominio.ObjetosDeValor.Embarcador.Carga",
      kUnidadeDeMedida2}},
    {fuNFe | fuCTe | fuMDFe,
     {"{Motorista}", "{Motorista}", "Motorista", "Dominio.ObjetosDeValor.Embarcador.Carga", kMotorista}},
    {fuNFe | fuCTe | fuMDFe,
     {"MotoristaContato2", "MotoristaContato", "MotoristaContato", "Dominio.ObjetosDeValor.Embarcador.Carga",
      kMotoristaContato2}},
    {fuNFe | fuCTe | fuMDFe, {"Anexo2", "Anexo", "Anexo", "Dominio.ObjetosDeValor.Embarcador.Carga", kAnexo2}},
    {fuNFe | fuMDFe, {"ValePedagio2", "ValePedagio", "ValePedagio", "Dominio.ObjetosDeValor.MDFe", kValePedagio2}},
    {fuNFe | fuCTe | fuMDFe,
     {"TipoOperacao2", "TipoOperacao", "TipoOperacao", "Dominio.ObjetosDeValor.Embarcador.Carga", kTipoOperacao2}},
    {fuNFe | fuCTe, {"Container2", "Container", "Container", "Dominio.ObjetosDeValor.Embarcador.Carga", kContainer2}},
    {fuNFe | fuCTe,
     {"TipoContainer2", "TipoContainer", "TipoContainer", "Dominio.ObjetosDeValor.Embarcador.Carga", kTipoContainer2}},
    {fuNFe | fuCTe,
     {"FreteValor2", "FreteValor", "FreteValor", "Dominio.ObjetosDeValor.Embarcador.Frete", kFreteValor2}},
    {fuNFe | fuCTe,
     {"Componente2", "Componente", "Componente", "Dominio.ObjetosDeValor.Embarcador.Frete", kComponente2}},
    {fuNFe | fuCTe,
     {"ComponenteAdicional2", "ComponenteAdicional", "ComponenteAdicional", "Dominio.ObjetosDeValor.Embarcador.Frete",
      kComponenteAdicional2}},
    {fuNFe | fuCTe, {"ICMS2", "ICMS", "ICMS", "Dominio.ObjetosDeValor.Embarcador.ICMS", kICMS2}},
    {fuNFe | fuCTe, {"ISS2", "ISS", "ISS", "Dominio.ObjetosDeValor.Embarcador.ISS", kISS2}},
    {fuNFe | fuCTe | fuMDFe, {"Navio2", "Navio", "Navio", "Dominio.ObjetosDeValor.Embarcador.Carga", kNavio2}},
    {fuNFe | fuCTe | fuMDFe, {"Porto2", "Porto", "Porto", "Dominio.ObjetosDeValor.Embarcador.Carga", kPorto2}},
    {fuNFe | fuCTe | fuMDFe,
     {"TerminalPorto2", "TerminalPorto", "TerminalPorto", "Dominio.ObjetosDeValor.Embarcador.Carga", kTerminalPorto2}},
    {fuNFe | fuCTe | fuMDFe,
     {"Schedule2", "Schedule", "Schedule", "Dominio.ObjetosDeValor.Embarcador.Carga", kSchedule2}},
    {fuNFe | fuCTe | fuMDFe, {"Viagem2", "Viagem", "Viagem", "Dominio.ObjetosDeValor.Embarcador.Carga", kViagem2}},
};

// RetornoOf<bool> and RetornoOf<string>, declared by every unit.
constexpr TRetornoDecl kResults[] = {
    {"RetornoOfboolean2", "RetornoOfboolean", "Boolean", kOpt},
    {"RetornoOfstring2", "RetornoOfstring", "string", kOptNil},
};

}  // namespace

// Class names and member types may still be brace keys in these rows; registering them straight
// from here would pass on keys instead of class names. TFiscalTables copies and resolves them
// first.
std::span<const TFiscalClass> FiscalSharedClasses() { return kClasses; }
// Needs no unit mask: the constructor adds both rows for whichever unit it builds, after the
// shared classes.
std::span<const TRetornoDecl> FiscalSharedResults() { return kResults; }
