/*
  Accounting database of one fiscal year (QUBA<year>.FDB), Firebird 3, dialect 3.

  The database itself is created with DEFAULT CHARACTER SET WIN1252 and page size
  8192 (see AccountingDatabase.cpp); this script builds everything inside it.
  It is run statement by statement by our own script runner, which understands
  SET TERM, comments and quoted strings.

  Conventions:
  - money is NUMERIC(18,2), except the two budget amounts that the accounting
    product keeps in floating point (RECDIS.TOTOR, RECORC_DEDUCOES.VALOR);
  - codes compared as text (revenue and expense classifications, powers, organs,
    units, resource sources, balance accounts) are VARCHAR, sized for the widest
    value the court files carry;
  - numbers that the product generates itself (entity, fund, budget line "ficha",
    commitment key, payment order, supplier, procurement) are INTEGER;
  - flags are CHAR(1): 'S' (sim) / 'N' (nao);
  - the database holds one fiscal year; dates of other years appear only on
    carried-over commitments (restos a pagar) and their history.
  No foreign keys: the product keeps its own integrity, and the court-code windows
  must be able to save a row whatever its neighbours look like.

  Some statements of the module name a column without its table alias, so these
  names must stay unique among the tables joined with them:
    ID         in RATEIO_PAGAMENTO, never in ORDPAG;
    NEMPG      in DESPES, never in DESDIS, DESFOR or CADLICITACAO;
    SUBFUNCAO  in DESDIS, never in DESPES, DESFOR or CADLICITACAO;
    DTASSI     in CONTRATOS, never in DESFOR, CADLICITACAO or CADLIC.
  The test program test_db runs every statement of the module against this schema.
*/


/* ==========================================================================
   Client and bodies
   ========================================================================== */

/* The client record: exactly one row (ID is always 1). MEXER is the exercise
   year of the database, EMPRESA the main entity, CGC the client's CNPJ, CLNT1 the
   client's name, CID/EST its city and state, AUTORIZN/AUTORIZC the expense
   authoriser used when no other is registered. BLOQBANCO = 'S' means the database
   is locked for maintenance by BLOQNOME, who left the message BLOQMSG. */
CREATE TABLE CADCLI (
    ID          SMALLINT DEFAULT 1 NOT NULL,
    EMPRESA     INTEGER,
    MEXER       VARCHAR(4),
    CGC         VARCHAR(20),
    CLNT1       VARCHAR(100),
    CID         VARCHAR(60),
    EST         VARCHAR(2),
    AUTORIZN    VARCHAR(80),
    AUTORIZC    VARCHAR(60),
    BLOQBANCO   CHAR(1) DEFAULT 'N',
    BLOQNOME    VARCHAR(60),
    BLOQMSG     VARCHAR(255),
    CONSTRAINT PK_CADCLI PRIMARY KEY (ID),
    CONSTRAINT CK_CADCLI_ONE_ROW CHECK (ID = 1)
);

/* Entities of the municipal body (prefeitura, camara, autarquias, fundos with
   their own CNPJ). TIPO is the kind of entity ('1' prefeitura, '2' camara ...
   '10'), ADM 'D' for direct administration. COD_TCE is the court's organ code.
   The *_ORDENA columns describe the entity's expense authoriser and mandate
   (INIMANDATO_ORDENA / FIMMANDATO_ORDENA are years). */
CREATE TABLE TABEMPRESA (
    EMPRESA             INTEGER NOT NULL,
    NOME                VARCHAR(80) NOT NULL,
    COD_TCE             VARCHAR(10),
    TIPO                VARCHAR(2),
    ADM                 CHAR(1),
    CGC                 VARCHAR(20),
    ENDERECO            VARCHAR(80),
    BAIRRO              VARCHAR(60),
    CEP                 VARCHAR(10),
    INIMANDATO_ORDENA   VARCHAR(4),
    FIMMANDATO_ORDENA   VARCHAR(4),
    NOME_ORDENA         VARCHAR(80),
    CPF_ORDENA          VARCHAR(14),
    CARGO_ORDENA        VARCHAR(60),
    END_ORDENA          VARCHAR(80),
    BAIRRO_ORDENA       VARCHAR(60),
    CEP_ORDENA          VARCHAR(10),
    CIDADE_ORDENA       VARCHAR(60),
    UF_ORDENA           VARCHAR(2),
    CONSTRAINT PK_TABEMPRESA PRIMARY KEY (EMPRESA)
);

/* Special funds (fundo municipal de saude, FUNDEB ...). COD_TCE is the court's
   organ code of the fund. */
CREATE TABLE CADFUNDO (
    FUNDO           INTEGER NOT NULL,
    NOMEABREVIADO   VARCHAR(60),
    NOMEFUNDO       VARCHAR(120),
    CGC             VARCHAR(20),
    ENDERECO        VARCHAR(80),
    BAIRRO          VARCHAR(60),
    CEP             VARCHAR(10),
    COD_TCE         VARCHAR(15),
    EMPRESA         INTEGER,
    CONSTRAINT PK_CADFUNDO PRIMARY KEY (FUNDO)
);

/* Organs (orgaos) of each power. */
CREATE TABLE TABORGAO (
    PODER   VARCHAR(2) NOT NULL,
    ORGAO   VARCHAR(3) NOT NULL,
    NOME    VARCHAR(80),
    CONSTRAINT PK_TABORGAO PRIMARY KEY (PODER, ORGAO)
);

/* Budget units (unidades orcamentarias). CODLO is PODER || ORGAO || UNIDADE;
   power '99' holds technical units that are never reported. LEI_NUMERO and
   DT_LEI are the law that created the unit. */
CREATE TABLE TABUNIDADE (
    PODER       VARCHAR(2) NOT NULL,
    ORGAO       VARCHAR(3) NOT NULL,
    UNIDADE     VARCHAR(2) NOT NULL,
    NOME        VARCHAR(60),
    CODLO       VARCHAR(8),
    CODAUDESP   INTEGER,
    DT_INSERIR  DATE,
    DT_ALTERAR  DATE,
    LEI_NUMERO  INTEGER,
    DT_LEI      DATE,
    CONSTRAINT PK_TABUNIDADE PRIMARY KEY (PODER, ORGAO, UNIDADE)
);

/* Budget parameters of the year: the budget law (LOA) and its date. One row. */
CREATE TABLE PARAMORC (
    ID      SMALLINT DEFAULT 1 NOT NULL,
    LEI     VARCHAR(20),
    DTLEI   DATE,
    CONSTRAINT PK_PARAMORC PRIMARY KEY (ID),
    CONSTRAINT CK_PARAMORC_ONE_ROW CHECK (ID = 1)
);

/* Periods in which a person authorises the expenses of an entity (ordenador de
   despesa by period). */
CREATE TABLE ORDENPER (
    EMPRESA             INTEGER NOT NULL,
    PERINICI            DATE NOT NULL,
    PERFINAL            DATE,
    AUTORIZADOR_NOME    VARCHAR(80),
    AUTORIZADOR_CARGO   VARCHAR(60),
    CPF                 VARCHAR(14),
    CONSTRAINT PK_ORDENPER PRIMARY KEY (EMPRESA, PERINICI)
);

/* The expense authoriser registered for a budget unit (by its CODLO). */
CREATE TABLE TABAUTORIZADOR (
    CODLO   VARCHAR(8) NOT NULL,
    NOME    VARCHAR(80),
    CARGO   VARCHAR(60),
    CPF     VARCHAR(14),
    CONSTRAINT PK_TABAUTORIZADOR PRIMARY KEY (CODLO)
);


/* ==========================================================================
   Revenue
   ========================================================================== */

/* Resource sources (fontes de recurso). */
CREATE TABLE FONCODIGO (
    FONCODIGO       VARCHAR(3) NOT NULL,
    FONCODIGODESC   VARCHAR(255),
    CONSTRAINT PK_FONCODIGO PRIMARY KEY (FONCODIGO)
);

/* Revenue classification plan of the municipality (codes may carry dots).
   COD_TCE is the court's eight-digit revenue code of the local revenue. */
CREATE TABLE RECTAB (
    CODRE           VARCHAR(25) NOT NULL,
    CODRE_ORIGEM    VARCHAR(25),
    NOMRE           VARCHAR(60) NOT NULL,
    COD_TCE         VARCHAR(20),
    CONSTRAINT PK_RECTAB PRIMARY KEY (CODRE)
);

/* Revenue budget lines ("fichas" of revenue): one local revenue of one entity
   (and fund) with its resource source and its initial forecast TOTOR. EXTRA = 'N'
   for budget revenue, 'S' for extra-budget receipts. Deduction revenues are the
   lines whose code begins with 95 or 97; for group 97, COD_TCE holds the court
   code of the deduction line itself. */
CREATE TABLE RECDIS (
    FICHA       INTEGER NOT NULL,
    CODRE       VARCHAR(25) NOT NULL,
    EMPRESA     INTEGER,
    FUNDO       INTEGER,
    EXTRA       CHAR(1) DEFAULT 'N',
    FONCODIGO   VARCHAR(3),
    VINGRUPO    VARCHAR(3) DEFAULT '0' NOT NULL,
    VINCODIGO   VARCHAR(3) DEFAULT '0' NOT NULL,
    TOTOR       DOUBLE PRECISION,
    COD_TCE     VARCHAR(18),
    CONSTRAINT PK_RECDIS PRIMARY KEY (FICHA)
);
CREATE INDEX IX_RECDIS_CODRE ON RECDIS (CODRE);

/* Revenue postings (arrecadacao). VAREC is the amount received on DTLAN for the
   budget line FICHA. A posting that records a revenue deduction carries in
   FICHADEDUZ the budget line of the deduction (group 95). */
CREATE TABLE RECEIT (
    NUMLAN      INTEGER NOT NULL,
    FICHA       INTEGER NOT NULL,
    DTLAN       DATE NOT NULL,
    VAREC       NUMERIC(18,2) NOT NULL,
    FICHADEDUZ  INTEGER,
    HISTORICO   VARCHAR(200),
    CONSTRAINT PK_RECEIT PRIMARY KEY (NUMLAN)
);
CREATE INDEX IX_RECEIT_FICHA ON RECEIT (FICHA, DTLAN);
CREATE INDEX IX_RECEIT_FICHADEDUZ ON RECEIT (FICHADEDUZ);

/* Changes of the revenue forecast (reestimativas): VALOR, positive or negative,
   added to the forecast of the budget line FICHA from DTLAN on. */
CREATE TABLE RECALP (
    NUMLAN  INTEGER NOT NULL,
    FICHA   INTEGER NOT NULL,
    DTLAN   DATE NOT NULL,
    VALOR   NUMERIC(18,2) NOT NULL,
    CONSTRAINT PK_RECALP PRIMARY KEY (NUMLAN)
);
CREATE INDEX IX_RECALP_FICHA ON RECALP (FICHA, DTLAN);

/* Deduction revenues of the budget (group 95): CODRE is the deduction revenue
   code, CODRE_REF its reference code, whose first two digits name the deduction
   group (95 or 97); VALOR is the budgeted deduction; COD_TCE the court code. */
CREATE TABLE RECORC_DEDUCOES (
    CODRE       VARCHAR(13) NOT NULL,
    CODRE_REF   VARCHAR(13) NOT NULL,
    VINGRUPO    VARCHAR(3) DEFAULT '0' NOT NULL,
    VINCODIGO   VARCHAR(3) DEFAULT '0' NOT NULL,
    VALOR       DOUBLE PRECISION,
    COD_TCE     VARCHAR(18),
    CONSTRAINT PK_RECORC_DEDUCOES PRIMARY KEY (CODRE)
);


/* ==========================================================================
   Expense
   ========================================================================== */

/* Government programs of the plan (PPA). */
CREATE TABLE TABPROGRAMA (
    PROGRAMA    VARCHAR(4) NOT NULL,
    NOME        VARCHAR(300),
    CONSTRAINT PK_TABPROGRAMA PRIMARY KEY (PROGRAMA)
);

/* Projects and activities (acoes) of the budget. */
CREATE TABLE TABPROJATIV (
    PROJATIV    VARCHAR(4) NOT NULL,
    NOME        VARCHAR(300),
    CONSTRAINT PK_TABPROJATIV PRIMARY KEY (PROJATIV)
);

/* Expense budget lines ("fichas" of expense): one appropriation with its full
   classification. EXTRA = 'N' for the year's budget; EXTRA = 'S' with a balance
   account (BALCO) beginning 3211 for the lines that carry commitments of earlier
   years (restos a pagar). CATEC is the nature of expense "c.g.mm.ee" (category,
   group, modality, element, with dots), also kept split in CATEGORIA, GRUPO,
   MODALIDADE and ELEMENTO. CODLO is PODER || ORGAO || UNIDADE. DOTAC is the
   initial appropriation. */
CREATE TABLE DESDIS (
    FICHA       INTEGER NOT NULL,
    EMPRESA     INTEGER,
    FUNDO       INTEGER,
    EXTRA       CHAR(1) DEFAULT 'N',
    BALCO       VARCHAR(20),
    PODER       VARCHAR(2),
    ORGAO       VARCHAR(3),
    UNIDADE     VARCHAR(2),
    CODLO       VARCHAR(10),
    FUNCAO      VARCHAR(2),
    SUBFUNCAO   VARCHAR(3),
    PROGRAMA    VARCHAR(4),
    PROJATIV    VARCHAR(4),
    ACAO        VARCHAR(4),
    CATEC       VARCHAR(15),
    CATEGORIA   VARCHAR(1),
    GRUPO       VARCHAR(1),
    MODALIDADE  VARCHAR(2),
    ELEMENTO    VARCHAR(2),
    FONCODIGO   VARCHAR(3),
    DOTAC       NUMERIC(18,2) DEFAULT 0,
    CONSTRAINT PK_DESDIS PRIMARY KEY (FICHA)
);

/* Changes of the appropriation (creditos adicionais, anulacoes de dotacao):
   VALOR, positive or negative, applied to the budget line FICHA on DTLAN. */
CREATE TABLE DESALT (
    NUMLAN      INTEGER NOT NULL,
    FICHA       INTEGER NOT NULL,
    DTLAN       DATE NOT NULL,
    VALOR       NUMERIC(18,2) NOT NULL,
    HISTORICO   VARCHAR(200),
    CONSTRAINT PK_DESALT PRIMARY KEY (NUMLAN)
);
CREATE INDEX IX_DESALT_FICHA ON DESALT (FICHA, DTLAN);

/* Suppliers and creditors (fornecedores). CODTIP '01' company (INSMF is a CNPJ),
   '02' person (INSMF is a CPF), other codes neither. MATRICULA and CARGO describe
   a servant who receives cash advances. */
CREATE TABLE DESFOR (
    CODIF       INTEGER NOT NULL,
    NOME        VARCHAR(100),
    CODTIP      VARCHAR(2),
    INSMF       VARCHAR(20),
    MATRICULA   VARCHAR(20),
    CARGO       VARCHAR(60),
    CONSTRAINT PK_DESFOR PRIMARY KEY (CODIF)
);

/* Commitments (empenhos), one row per commitment or commitment movement.
   PKEMP is the row key, NEMPG the commitment number the staff uses. TPEM: 'OR'
   ordinary, 'ES' estimated, 'GL' global, 'FM'/'FO' FUNDEB 60%/40%, 'AD' cash
   advance, 'AN' annulment and 'DA' return of an advance (both with a negative
   VADEM and PKEMPA pointing at the commitment they reduce). Carried-over
   commitments keep their classification of the year they were issued in
   CATEC_ANT ("c.g.mm.ee"), CFPRO_ANT ("ff.sss.pppp.aaaa": function, sub-function,
   program, action), CODLO_ANT and FRC (resource source). */
CREATE TABLE DESPES (
    PKEMP       INTEGER NOT NULL,
    NEMPG       INTEGER,
    FICHA       INTEGER NOT NULL,
    DATAE       DATE,
    VADEM       NUMERIC(18,2) DEFAULT 0 NOT NULL,
    TPEM        VARCHAR(2),
    CODIF       INTEGER,
    PROC        VARCHAR(20),
    PRODU       VARCHAR(1000),
    NUMLIC      INTEGER,
    PKEMPA      INTEGER,
    CONTRATO    VARCHAR(30),
    CONVENIO    INTEGER,
    CATEC_ANT   VARCHAR(15),
    CFPRO_ANT   VARCHAR(20),
    CODLO_ANT   VARCHAR(10),
    FRC         VARCHAR(3),
    CONSTRAINT PK_DESPES PRIMARY KEY (PKEMP)
);
CREATE INDEX IX_DESPES_FICHA ON DESPES (FICHA, DATAE);
CREATE INDEX IX_DESPES_PKEMPA ON DESPES (PKEMPA);
CREATE INDEX IX_DESPES_NEMPG ON DESPES (NEMPG);

/* Complement of a commitment: the date a cash advance was accounted for. */
CREATE TABLE DESPESAD (
    PKEMP       INTEGER NOT NULL,
    DTPRESTACAO DATE,
    CONSTRAINT PK_DESPESAD PRIMARY KEY (PKEMP)
);

/* Liquidations of a commitment: liquidation NUMLIQ of commitment PKEMP, made on
   DATAE for VALOR (negative for a reversed liquidation). Read through VIEWLIQ. */
CREATE TABLE DESLIQ (
    PKEMP       INTEGER NOT NULL,
    NUMLIQ      INTEGER NOT NULL,
    DATAE       DATE NOT NULL,
    VALOR       NUMERIC(18,2) NOT NULL,
    HISTORICO   VARCHAR(200),
    CONSTRAINT PK_DESLIQ PRIMARY KEY (PKEMP, NUMLIQ)
);

/* Payable instalments (sub-empenhos) of a commitment: instalment NUMSUB of
   commitment PKEMP belongs to liquidation NUMLIQ. */
CREATE TABLE DESSUB (
    PKEMP   INTEGER NOT NULL,
    NUMSUB  INTEGER NOT NULL,
    NUMLIQ  INTEGER NOT NULL,
    VALOR   NUMERIC(18,2),
    DTVENC  DATE,
    CONSTRAINT PK_DESSUB PRIMARY KEY (PKEMP, NUMSUB)
);

/* Invoices (notas fiscais) attached to liquidation NUMSUB of commitment PKEMP;
   CHAVE_NOTA is the electronic invoice key. */
CREATE TABLE NOTA (
    PKEMP       INTEGER NOT NULL,
    NUMSUB      INTEGER NOT NULL,
    NOTA        VARCHAR(20) NOT NULL,
    SERIE       VARCHAR(12),
    DTLAN       DATE,
    CHAVE_NOTA  VARCHAR(50),
    VALOR       NUMERIC(18,2),
    CONSTRAINT PK_NOTA PRIMARY KEY (PKEMP, NUMSUB, NOTA)
);


/* ==========================================================================
   Payments and banks
   ========================================================================== */

/* Bank accounts of the body. BALCO is the balance account (3111... for bank
   accounts paid by bank order, anything else by cheque), RECUR the account's
   description, EMPRESA and FUNDO its owner. */
CREATE TABLE DESCON (
    CONTA       VARCHAR(20) NOT NULL,
    BANCO       VARCHAR(3),
    AGENCIA     VARCHAR(10),
    RECUR       VARCHAR(100),
    BALCO       VARCHAR(20),
    EMPRESA     INTEGER,
    FUNDO       INTEGER,
    CONSTRAINT PK_DESCON PRIMARY KEY (CONTA)
);

/* Payment orders. ORDPGSEQ is the order's number within its entity; COMP = 'S'
   once the order has been compensated (paid by the bank). */
CREATE TABLE ORDPAG (
    ORDPG       INTEGER NOT NULL,
    ORDPGSEQ    INTEGER,
    EMPRESA     INTEGER,
    DTPAG       DATE,
    COMP        CHAR(1) DEFAULT 'N',
    VALOR       NUMERIC(18,2),
    CONTA       VARCHAR(20),
    CHEQN       VARCHAR(20),
    CONSTRAINT PK_ORDPAG PRIMARY KEY (ORDPG)
);

/* Instalments (PKEMP, NUMSUB) paid by payment order ORDPG. */
CREATE TABLE SUBORD (
    PKEMP   INTEGER NOT NULL,
    NUMSUB  INTEGER NOT NULL,
    ORDPG   INTEGER NOT NULL,
    CONSTRAINT PK_SUBORD PRIMARY KEY (PKEMP, NUMSUB, ORDPG)
);
CREATE INDEX IX_SUBORD_ORDPG ON SUBORD (ORDPG);

/* Apportionment of a payment order to the commitments it pays: VALOR of
   instalment (PKEMP, NUMSUB), commitment number NEMPG, paid on DTLAN from bank
   account CONTA (cheque CHEQN). A negative VALOR annuls a payment. */
CREATE TABLE RATEIO_PAGAMENTO (
    ID      INTEGER NOT NULL,
    ORDPG   INTEGER NOT NULL,
    PKEMP   INTEGER,
    NUMSUB  INTEGER,
    NEMPG   INTEGER,
    DTLAN   DATE,
    VALOR   NUMERIC(18,2),
    CONTA   VARCHAR(20),
    CHEQN   VARCHAR(20),
    CONSTRAINT PK_RATEIO_PAGAMENTO PRIMARY KEY (ID)
);
CREATE INDEX IX_RATEIO_PAGAMENTO_ORDPG ON RATEIO_PAGAMENTO (ORDPG);
CREATE INDEX IX_RATEIO_PAGAMENTO_PKEMP ON RATEIO_PAGAMENTO (PKEMP);

/* Cash and bank movements (caixa/bancos): VALOR moved on account CONTA on DTLAN. */
CREATE TABLE ORDCAI (
    NUMLAN      INTEGER NOT NULL,
    CONTA       VARCHAR(20) NOT NULL,
    DTLAN       DATE NOT NULL,
    VALOR       NUMERIC(18,2),
    HISTORICO   VARCHAR(200),
    CONSTRAINT PK_ORDCAI PRIMARY KEY (NUMLAN)
);
CREATE INDEX IX_ORDCAI_CONTA ON ORDCAI (CONTA, DTLAN);


/* ==========================================================================
   Procurement, contracts and agreements
   ========================================================================== */

/* Procurement procedures (licitacoes). PROCESSO is the administrative process,
   PROCLIC the procedure's number, MODLIC its modality code (CON4, TOM3, CCO2,
   LE10, PP01, PE01, DIS8, DIS1, INE9 ...), DISCR its object, VALOR the estimated
   value, RECIBO_TCE_ZQ the court's receipt number. */
CREATE TABLE CADLIC (
    NUMLIC          INTEGER NOT NULL,
    PROCESSO        VARCHAR(30),
    PROCLIC         VARCHAR(30),
    RECIBO_TCE_ZQ   VARCHAR(11),
    DISCR           VARCHAR(1000),
    MODLIC          VARCHAR(4),
    DATAE           DATE,
    DTPUB           DATE,
    VALOR           NUMERIC(18,2),
    EMPRESA         INTEGER,
    CONSTRAINT PK_CADLIC PRIMARY KEY (NUMLIC)
);

/* Procurement procedures as the contracts and commitments refer to them:
   NLICITACAO is the number contracts use, NUMLIC the procedure (CADLIC) and
   LICITACAO the procedure's process number. */
CREATE TABLE CADLICITACAO (
    NLICITACAO  INTEGER NOT NULL,
    NUMLIC      INTEGER,
    LICITACAO   VARCHAR(30),
    CONSTRAINT PK_CADLICITACAO PRIMARY KEY (NLICITACAO)
);
CREATE INDEX IX_CADLICITACAO_NUMLIC ON CADLICITACAO (NUMLIC);

/* Participants (bidders) of a procurement procedure. */
CREATE TABLE PROLIC (
    NUMLIC  INTEGER NOT NULL,
    CODIF   INTEGER NOT NULL,
    CONSTRAINT PK_PROLIC PRIMARY KEY (NUMLIC, CODIF)
);

/* Items quoted by a participant; SUBEM = 1 marks the items the participant won,
   VATO1 their total value. */
CREATE TABLE CADPRO (
    NUMLIC      INTEGER NOT NULL,
    CODIF       INTEGER NOT NULL,
    ITEM        INTEGER NOT NULL,
    SUBEM       SMALLINT DEFAULT 0,
    DESCRICAO   VARCHAR(200),
    VATO1       NUMERIC(18,2),
    CONSTRAINT PK_CADPRO PRIMARY KEY (NUMLIC, CODIF, ITEM)
);

/* Contracts. NUMLIC refers to CADLICITACAO.NLICITACAO; NPROLI is the contract's
   own process; MODALI the modality in words ('DISPENSA DE LICITACAO' ...);
   VIGENI/VIGENF the validity, DTASSI the signature, DTPUBL the publication. */
CREATE TABLE CONTRATOS (
    CODIGO  VARCHAR(30) NOT NULL,
    CODIF   INTEGER,
    NUMLIC  INTEGER,
    NPROLI  VARCHAR(30),
    MODALI  VARCHAR(60),
    OBJETO  VARCHAR(1000),
    VALCON  NUMERIC(18,2),
    VIGENI  DATE,
    VIGENF  DATE,
    DTASSI  DATE,
    DTPUBL  DATE,
    CONSTRAINT PK_CONTRATOS PRIMARY KEY (CODIGO)
);

/* Amendments (termos aditivos) of a contract. */
CREATE TABLE CONTRATOSADITAMENTO (
    CONTRATO            VARCHAR(30) NOT NULL,
    TERMO               VARCHAR(20) NOT NULL,
    DESCRICAO           VARCHAR(1000),
    VALOR               NUMERIC(18,2),
    DTLAN               DATE,
    DATAENCERRAMENTO    DATE,
    CONSTRAINT PK_CONTRATOSADITAMENTO PRIMARY KEY (CONTRATO, TERMO)
);

/* Agreements (convenios) under which the body transfers or receives funds:
   DATA is the start of validity and the signature, DTVENC its end (and the date
   the funds are due), CONTA/BALCO the bank account and balance account. */
CREATE TABLE CADCONV (
    CONVENIO    INTEGER NOT NULL,
    PROCESSO    VARCHAR(20),
    NUMERO      VARCHAR(50),
    ESPECIF     VARCHAR(1000),
    FONCODIGO   VARCHAR(3),
    VALOR       NUMERIC(18,2),
    DATA        DATE,
    DTVENC      DATE,
    DTPUB       DATE,
    CONTA       VARCHAR(20),
    BALCO       VARCHAR(20),
    EMPRESA     INTEGER,
    CONSTRAINT PK_CADCONV PRIMARY KEY (CONVENIO)
);

/* Settlements (prestacoes de contas) of an agreement. */
CREATE TABLE CADCONVQUITADO (
    ID          INTEGER NOT NULL,
    CONVENIO    INTEGER NOT NULL,
    DTLAN       DATE,
    VALOR       NUMERIC(18,2),
    CONSTRAINT PK_CADCONVQUITADO PRIMARY KEY (ID)
);
CREATE INDEX IX_CADCONVQUITADO_CONVENIO ON CADCONVQUITADO (CONVENIO, DTLAN);


/* ==========================================================================
   Planning (budget guidelines law, LDO), one set of rows per year
   ========================================================================== */

/* Fiscal targets: current values (VCRRx), constant values (VCSTx) and share of
   GDP (VPIBx) for the three years A, B, C. */
CREATE TABLE LDO_META (
    ANO         INTEGER NOT NULL,
    COD         INTEGER NOT NULL,
    DESCRICAO   VARCHAR(200),
    VCRRA NUMERIC(18,2), VCSTA NUMERIC(18,2), VPIBA NUMERIC(18,2),
    VCRRB NUMERIC(18,2), VCSTB NUMERIC(18,2), VPIBB NUMERIC(18,2),
    VCRRC NUMERIC(18,2), VCSTC NUMERIC(18,2), VPIBC NUMERIC(18,2),
    CONSTRAINT PK_LDO_META PRIMARY KEY (ANO, COD)
);

/* Evaluation of the previous year's fiscal targets. */
CREATE TABLE LDO_AVALIACAO (
    ANO         INTEGER NOT NULL,
    COD         INTEGER NOT NULL,
    DESCRICAO   VARCHAR(200),
    VPREA NUMERIC(18,2), VPIBA NUMERIC(18,2), VMREB NUMERIC(18,2),
    VPIBB NUMERIC(18,2), VCBAC NUMERIC(18,2), VCA1C NUMERIC(18,2),
    CONSTRAINT PK_LDO_AVALIACAO PRIMARY KEY (ANO, COD)
);

/* Current fiscal targets compared with those of the three previous years
   (values VANOx and variations VPERx). */
CREATE TABLE LDO_COMPARADA (
    ANO         INTEGER NOT NULL,
    COD         INTEGER NOT NULL,
    DESCRICAO   VARCHAR(200),
    VANO1 NUMERIC(18,2), VANO2 NUMERIC(18,2), VANO3 NUMERIC(18,2),
    VANO4 NUMERIC(18,2), VANO5 NUMERIC(18,2), VANO6 NUMERIC(18,2),
    VPER1 NUMERIC(18,2), VPER2 NUMERIC(18,2), VPER3 NUMERIC(18,2),
    VPER4 NUMERIC(18,2), VPER5 NUMERIC(18,2),
    CONSTRAINT PK_LDO_COMPARADA PRIMARY KEY (ANO, COD)
);

/* Evolution of net assets over three years. */
CREATE TABLE LDO_PATRIMONIO (
    ANO         INTEGER NOT NULL,
    COD         INTEGER NOT NULL,
    DESCRICAO   VARCHAR(200),
    VANO1 NUMERIC(18,2), VPER1 NUMERIC(18,2),
    VANO2 NUMERIC(18,2), VPER2 NUMERIC(18,2),
    VANO3 NUMERIC(18,2), VPER3 NUMERIC(18,2),
    CONSTRAINT PK_LDO_PATRIMONIO PRIMARY KEY (ANO, COD)
);

/* Origin and use of the proceeds of asset sales over three years. */
CREATE TABLE LDO_ALIENACAO (
    ANO         INTEGER NOT NULL,
    COD         INTEGER NOT NULL,
    DESCRICAO   VARCHAR(200),
    VANO1 NUMERIC(18,2), VANO2 NUMERIC(18,2), VANO3 NUMERIC(18,2),
    CONSTRAINT PK_LDO_ALIENACAO PRIMARY KEY (ANO, COD)
);

/* Estimate and compensation of revenue waivers, per sector and tribute. */
CREATE TABLE LDO_RENUNCIA (
    ANO         INTEGER NOT NULL,
    COD         INTEGER NOT NULL,
    SETOR       VARCHAR(100),
    TRIBUTO     VARCHAR(100),
    MODALIDADE  VARCHAR(100),
    COMPENSACAO VARCHAR(200),
    VANO1 NUMERIC(18,2), VANO2 NUMERIC(18,2), VANO3 NUMERIC(18,2),
    CONSTRAINT PK_LDO_RENUNCIA PRIMARY KEY (ANO, COD)
);

/* Margin for the growth of mandatory continuing expenses. */
CREATE TABLE LDO_MARGEM (
    ANO         INTEGER NOT NULL,
    COD         INTEGER NOT NULL,
    DESCRICAO   VARCHAR(200),
    VANO1       NUMERIC(18,2),
    CONSTRAINT PK_LDO_MARGEM PRIMARY KEY (ANO, COD)
);

/* Fiscal risks (DESC1, VANO1) and the measures against them (DESC2, VANO2). */
CREATE TABLE LDO_RISCOS (
    ANO     INTEGER NOT NULL,
    COD     INTEGER NOT NULL,
    DESC1   VARCHAR(200),
    VANO1   NUMERIC(18,2),
    DESC2   VARCHAR(200),
    VANO2   NUMERIC(18,2),
    CONSTRAINT PK_LDO_RISCOS PRIMARY KEY (ANO, COD)
);


/* ==========================================================================
   Public-works registry (kept by this module)
   A row arriving with CODIGO 0 or NULL gets the next free code of its table.
   ========================================================================== */

/* Public works of an entity (EMPRESA), registered in reference month MES ('01'
   to '12') of year ANO. Up to three resource sources with their amounts. */
CREATE TABLE TCEZQ_OBRA (
    CODIGO              INTEGER NOT NULL,
    DESCRICAO           VARCHAR(150),
    OBJETIVO            VARCHAR(50),
    LOCALIZACAO         VARCHAR(50),
    CODCIDADE           VARCHAR(6),
    FONTE1              VARCHAR(3),
    VLR_FONTE1          NUMERIC(15,2),
    FONTE2              VARCHAR(3),
    VLR_FONTE2          NUMERIC(15,2),
    FONTE3              VARCHAR(3),
    VLR_FONTE3          NUMERIC(15,2),
    VLRORCAMENTO        NUMERIC(15,2),
    PROJETOEXISTENTE    VARCHAR(255),
    OBS                 VARCHAR(100),
    EMPRESA             INTEGER NOT NULL,
    MES                 VARCHAR(2),
    ANO                 VARCHAR(4),
    CONSTRAINT PK_TCEZQ_OBRA PRIMARY KEY (CODIGO)
);

/* Contracted services of a work (CODOBRA). EMPRESA here is the contractor's name,
   CNPJ its tax number (digits only). */
CREATE TABLE TCEZQ_CONTOBRA (
    CODIGO              INTEGER NOT NULL,
    CODOBRA             INTEGER NOT NULL,
    SERVICO             VARCHAR(255),
    PROCLICIT           VARCHAR(10),
    EMPRESA             VARCHAR(50),
    CNPJ                VARCHAR(14),
    NUMEROCONTRATO      VARCHAR(50),
    VALORCONTRATO       NUMERIC(15,2),
    EXECUTADOEXERCICIO  NUMERIC(15,2),
    AEXECUTAR           NUMERIC(15,2),
    INICIOCONTRATO      DATE,
    FIMCONTRATO         DATE,
    ART                 VARCHAR(50),
    ISS                 NUMERIC(15,2),
    CMA                 VARCHAR(10),
    INSS                NUMERIC(15,2),
    FISCALCONTRATO      VARCHAR(255),
    MES                 VARCHAR(2),
    ANO                 VARCHAR(4),
    CONSTRAINT PK_TCEZQ_CONTOBRA PRIMARY KEY (CODIGO)
);
CREATE INDEX IX_TCEZQ_CONTOBRA_CODOBRA ON TCEZQ_CONTOBRA (CODOBRA);

/* Follow-up events of a contracted service (CODCONTOBRA). SITOBRA: '1' contracted,
   waiting; '2' service order issued, waiting to start; '3' running normally;
   '4' running slowly; '5' stopped; '6' finished; '7' left unfinished. */
CREATE TABLE TCEZQ_ACOMPOBRA (
    CODIGO          INTEGER NOT NULL,
    CODCONTOBRA     INTEGER NOT NULL,
    DATAEVENTO      DATE,
    RESPONSAVEIS    VARCHAR(255),
    SITOBRA         VARCHAR(1),
    JUSTIFICATIVA   VARCHAR(255),
    CONSTRAINT PK_TCEZQ_ACOMPOBRA PRIMARY KEY (CODIGO)
);
CREATE INDEX IX_TCEZQ_ACOMPOBRA_CODCONTOBRA ON TCEZQ_ACOMPOBRA (CODCONTOBRA);

/* Amendments of a contracted service (CODCONTOBRA). */
CREATE TABLE TCEZQ_ADITOBRA (
    CODIGO          INTEGER NOT NULL,
    CODCONTOBRA     INTEGER NOT NULL,
    NUMEROADITIVO   VARCHAR(10),
    DATAADITIVO     DATE,
    PRAZO           VARCHAR(100),
    PRAZOADITADO    VARCHAR(100),
    VALOR           NUMERIC(15,2),
    ART             VARCHAR(50),
    MOTIVO          VARCHAR(255),
    VALORADITADO    NUMERIC(15,2),
    CONSTRAINT PK_TCEZQ_ADITOBRA PRIMARY KEY (CODIGO)
);
CREATE INDEX IX_TCEZQ_ADITOBRA_CODCONTOBRA ON TCEZQ_ADITOBRA (CODCONTOBRA);

CREATE SEQUENCE GEN_TCEZQ_OBRA;
CREATE SEQUENCE GEN_TCEZQ_CONTOBRA;
CREATE SEQUENCE GEN_TCEZQ_ACOMPOBRA;
CREATE SEQUENCE GEN_TCEZQ_ADITOBRA;

SET TERM ^ ;

/* A code given explicitly is kept. Otherwise the sequence gives the code, skipping
   any code that a row inserted with an explicit code already holds. */
CREATE TRIGGER TCEZQ_OBRA_BI FOR TCEZQ_OBRA
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO = 0) THEN
    BEGIN
        NEW.CODIGO = NEXT VALUE FOR GEN_TCEZQ_OBRA;
        WHILE (EXISTS (SELECT 1 FROM TCEZQ_OBRA T WHERE T.CODIGO = NEW.CODIGO)) DO
            NEW.CODIGO = NEXT VALUE FOR GEN_TCEZQ_OBRA;
    END
END^

CREATE TRIGGER TCEZQ_CONTOBRA_BI FOR TCEZQ_CONTOBRA
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO = 0) THEN
    BEGIN
        NEW.CODIGO = NEXT VALUE FOR GEN_TCEZQ_CONTOBRA;
        WHILE (EXISTS (SELECT 1 FROM TCEZQ_CONTOBRA T WHERE T.CODIGO = NEW.CODIGO)) DO
            NEW.CODIGO = NEXT VALUE FOR GEN_TCEZQ_CONTOBRA;
    END
END^

CREATE TRIGGER TCEZQ_ACOMPOBRA_BI FOR TCEZQ_ACOMPOBRA
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO = 0) THEN
    BEGIN
        NEW.CODIGO = NEXT VALUE FOR GEN_TCEZQ_ACOMPOBRA;
        WHILE (EXISTS (SELECT 1 FROM TCEZQ_ACOMPOBRA T WHERE T.CODIGO = NEW.CODIGO)) DO
            NEW.CODIGO = NEXT VALUE FOR GEN_TCEZQ_ACOMPOBRA;
    END
END^

CREATE TRIGGER TCEZQ_ADITOBRA_BI FOR TCEZQ_ADITOBRA
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.CODIGO IS NULL OR NEW.CODIGO = 0) THEN
    BEGIN
        NEW.CODIGO = NEXT VALUE FOR GEN_TCEZQ_ADITOBRA;
        WHILE (EXISTS (SELECT 1 FROM TCEZQ_ADITOBRA T WHERE T.CODIGO = NEW.CODIGO)) DO
            NEW.CODIGO = NEXT VALUE FOR GEN_TCEZQ_ADITOBRA;
    END
END^

SET TERM ; ^


/* ==========================================================================
   Stored report documents
   ========================================================================== */

/* Report documents (client-dataset XML data packets) left by the sibling modules,
   stored under their upper-case file name. */
CREATE TABLE XMLFORFILES (
    NOMEARQUIVO VARCHAR(100) NOT NULL,
    ARQUIVO     BLOB SUB_TYPE 0 SEGMENT SIZE 4096,
    CONSTRAINT PK_XMLFORFILES PRIMARY KEY (NOMEARQUIVO)
);


/* ==========================================================================
   Liquidations view and the period procedures
   ========================================================================== */

/* Liquidations: one row per liquidation NUMSUB of commitment PKEMP, with its date
   DATAE and amount VALOR. */
CREATE VIEW VIEWLIQ (PKEMP, NUMSUB, DATAE, VALOR) AS
SELECT L.PKEMP, L.NUMLIQ, L.DATAE, L.VALOR
FROM DESLIQ L;

SET TERM ^ ;

/* RECEITA_NIVEL(DATA_INICIAL, DATA_FINAL): one row for every revenue budget line
   (every RECDIS row, whatever its EXTRA flag, also when nothing moved), in FICHA
   order, with
     FICHA           the budget line (RECDIS.FICHA);
     ORCADA_INICIAL  its initial forecast, RECDIS.TOTOR (0 when empty), to the cent;
     ORCADA_ATUAL    the initial forecast plus the forecast changes (RECALP.VALOR)
                     dated from 1 January of DATA_FINAL's year up to DATA_FINAL;
     MES             the revenue received (RECEIT.VAREC) on the line from
                     DATA_INICIAL to DATA_FINAL, both days included;
     ATUAL           the revenue received on the line from 1 January of
                     DATA_FINAL's year up to DATA_FINAL.
   Postings that record a deduction (RECEIT.FICHADEDUZ filled) are not revenue of
   the line and count in neither MES nor ATUAL. Sums over no row are 0. */
CREATE PROCEDURE RECEITA_NIVEL (
    DATA_INICIAL DATE,
    DATA_FINAL DATE)
RETURNS (
    FICHA INTEGER,
    ORCADA_INICIAL NUMERIC(18,2),
    ORCADA_ATUAL NUMERIC(18,2),
    MES NUMERIC(18,2),
    ATUAL NUMERIC(18,2))
AS
DECLARE VARIABLE INICIO_ANO DATE;
BEGIN
    INICIO_ANO = DATEADD(-EXTRACT(YEARDAY FROM DATA_FINAL) DAY TO DATA_FINAL);
    FOR SELECT R.FICHA,
               CAST(COALESCE(R.TOTOR, 0) AS NUMERIC(18,2)),
               (SELECT COALESCE(SUM(P.VALOR), 0) FROM RECALP P
                 WHERE P.FICHA = R.FICHA
                   AND P.DTLAN BETWEEN :INICIO_ANO AND :DATA_FINAL),
               (SELECT COALESCE(SUM(E.VAREC), 0) FROM RECEIT E
                 WHERE E.FICHA = R.FICHA AND E.FICHADEDUZ IS NULL
                   AND E.DTLAN BETWEEN :DATA_INICIAL AND :DATA_FINAL),
               (SELECT COALESCE(SUM(E.VAREC), 0) FROM RECEIT E
                 WHERE E.FICHA = R.FICHA AND E.FICHADEDUZ IS NULL
                   AND E.DTLAN BETWEEN :INICIO_ANO AND :DATA_FINAL)
          FROM RECDIS R
         ORDER BY R.FICHA
          INTO :FICHA, :ORCADA_INICIAL, :ORCADA_ATUAL, :MES, :ATUAL
    DO
    BEGIN
        ORCADA_ATUAL = ORCADA_INICIAL + ORCADA_ATUAL;
        SUSPEND;
    END
END^

/* DESPESA_NIVEL(DATA_INICIAL, DATA_FINAL): one row for every expense budget line
   (every DESDIS row, whatever its EXTRA flag, also when nothing moved), in FICHA
   order, with
     FICHA     the budget line (DESDIS.FICHA);
     CATEC     its nature of expense, DESDIS.CATEC as stored ("c.g.mm.ee");
     DOTAC     its initial appropriation, DESDIS.DOTAC (0 when empty);
     ALTDO     the appropriation changes (DESALT.VALOR) dated from 1 January of
               DATA_FINAL's year up to DATA_FINAL;
     EMPMES    the amount committed on the line (DESPES.VADEM of every commitment
               row of the line, annulments and advance returns included with
               their negative amounts) dated DATA_INICIAL to DATA_FINAL;
     EMPATUAL  the same from 1 January of DATA_FINAL's year up to DATA_FINAL;
     LIQMES    the amount liquidated (VIEWLIQ.VALOR of the liquidations of the
               line's commitments) dated DATA_INICIAL to DATA_FINAL;
     LIQATUAL  the same from 1 January of DATA_FINAL's year up to DATA_FINAL.
   Both ends of every range are included; sums over no row are 0. */
CREATE PROCEDURE DESPESA_NIVEL (
    DATA_INICIAL DATE,
    DATA_FINAL DATE)
RETURNS (
    FICHA INTEGER,
    CATEC VARCHAR(15),
    DOTAC NUMERIC(18,2),
    ALTDO NUMERIC(18,2),
    EMPMES NUMERIC(18,2),
    EMPATUAL NUMERIC(18,2),
    LIQMES NUMERIC(18,2),
    LIQATUAL NUMERIC(18,2))
AS
DECLARE VARIABLE INICIO_ANO DATE;
BEGIN
    INICIO_ANO = DATEADD(-EXTRACT(YEARDAY FROM DATA_FINAL) DAY TO DATA_FINAL);
    FOR SELECT D.FICHA, D.CATEC, COALESCE(D.DOTAC, 0),
               (SELECT COALESCE(SUM(A.VALOR), 0) FROM DESALT A
                 WHERE A.FICHA = D.FICHA
                   AND A.DTLAN BETWEEN :INICIO_ANO AND :DATA_FINAL),
               (SELECT COALESCE(SUM(E.VADEM), 0) FROM DESPES E
                 WHERE E.FICHA = D.FICHA
                   AND E.DATAE BETWEEN :DATA_INICIAL AND :DATA_FINAL),
               (SELECT COALESCE(SUM(E.VADEM), 0) FROM DESPES E
                 WHERE E.FICHA = D.FICHA
                   AND E.DATAE BETWEEN :INICIO_ANO AND :DATA_FINAL),
               (SELECT COALESCE(SUM(L.VALOR), 0) FROM VIEWLIQ L
                 INNER JOIN DESPES E ON E.PKEMP = L.PKEMP
                 WHERE E.FICHA = D.FICHA
                   AND L.DATAE BETWEEN :DATA_INICIAL AND :DATA_FINAL),
               (SELECT COALESCE(SUM(L.VALOR), 0) FROM VIEWLIQ L
                 INNER JOIN DESPES E ON E.PKEMP = L.PKEMP
                 WHERE E.FICHA = D.FICHA
                   AND L.DATAE BETWEEN :INICIO_ANO AND :DATA_FINAL)
          FROM DESDIS D
         ORDER BY D.FICHA
          INTO :FICHA, :CATEC, :DOTAC, :ALTDO, :EMPMES, :EMPATUAL, :LIQMES, :LIQATUAL
    DO
        SUSPEND;
END^

SET TERM ; ^


/* ==========================================================================
   Privileges: whoever may open the file may use all of it (the accounting
   product keeps its own logins).
   ========================================================================== */

GRANT ALL ON CADCLI TO PUBLIC;
GRANT ALL ON TABEMPRESA TO PUBLIC;
GRANT ALL ON CADFUNDO TO PUBLIC;
GRANT ALL ON TABORGAO TO PUBLIC;
GRANT ALL ON TABUNIDADE TO PUBLIC;
GRANT ALL ON PARAMORC TO PUBLIC;
GRANT ALL ON ORDENPER TO PUBLIC;
GRANT ALL ON TABAUTORIZADOR TO PUBLIC;
GRANT ALL ON FONCODIGO TO PUBLIC;
GRANT ALL ON RECTAB TO PUBLIC;
GRANT ALL ON RECDIS TO PUBLIC;
GRANT ALL ON RECEIT TO PUBLIC;
GRANT ALL ON RECALP TO PUBLIC;
GRANT ALL ON RECORC_DEDUCOES TO PUBLIC;
GRANT ALL ON TABPROGRAMA TO PUBLIC;
GRANT ALL ON TABPROJATIV TO PUBLIC;
GRANT ALL ON DESDIS TO PUBLIC;
GRANT ALL ON DESALT TO PUBLIC;
GRANT ALL ON DESFOR TO PUBLIC;
GRANT ALL ON DESPES TO PUBLIC;
GRANT ALL ON DESPESAD TO PUBLIC;
GRANT ALL ON DESLIQ TO PUBLIC;
GRANT ALL ON DESSUB TO PUBLIC;
GRANT ALL ON NOTA TO PUBLIC;
GRANT ALL ON DESCON TO PUBLIC;
GRANT ALL ON ORDPAG TO PUBLIC;
GRANT ALL ON SUBORD TO PUBLIC;
GRANT ALL ON RATEIO_PAGAMENTO TO PUBLIC;
GRANT ALL ON ORDCAI TO PUBLIC;
GRANT ALL ON CADLIC TO PUBLIC;
GRANT ALL ON CADLICITACAO TO PUBLIC;
GRANT ALL ON PROLIC TO PUBLIC;
GRANT ALL ON CADPRO TO PUBLIC;
GRANT ALL ON CONTRATOS TO PUBLIC;
GRANT ALL ON CONTRATOSADITAMENTO TO PUBLIC;
GRANT ALL ON CADCONV TO PUBLIC;
GRANT ALL ON CADCONVQUITADO TO PUBLIC;
GRANT ALL ON LDO_META TO PUBLIC;
GRANT ALL ON LDO_AVALIACAO TO PUBLIC;
GRANT ALL ON LDO_COMPARADA TO PUBLIC;
GRANT ALL ON LDO_PATRIMONIO TO PUBLIC;
GRANT ALL ON LDO_ALIENACAO TO PUBLIC;
GRANT ALL ON LDO_RENUNCIA TO PUBLIC;
GRANT ALL ON LDO_MARGEM TO PUBLIC;
GRANT ALL ON LDO_RISCOS TO PUBLIC;
GRANT ALL ON TCEZQ_OBRA TO PUBLIC;
GRANT ALL ON TCEZQ_CONTOBRA TO PUBLIC;
GRANT ALL ON TCEZQ_ACOMPOBRA TO PUBLIC;
GRANT ALL ON TCEZQ_ADITOBRA TO PUBLIC;
GRANT ALL ON XMLFORFILES TO PUBLIC;
GRANT SELECT ON VIEWLIQ TO PUBLIC;
GRANT USAGE ON SEQUENCE GEN_TCEZQ_OBRA TO PUBLIC;
GRANT USAGE ON SEQUENCE GEN_TCEZQ_CONTOBRA TO PUBLIC;
GRANT USAGE ON SEQUENCE GEN_TCEZQ_ACOMPOBRA TO PUBLIC;
GRANT USAGE ON SEQUENCE GEN_TCEZQ_ADITOBRA TO PUBLIC;
GRANT EXECUTE ON PROCEDURE RECEITA_NIVEL TO PUBLIC;
GRANT EXECUTE ON PROCEDURE DESPESA_NIVEL TO PUBLIC;
