/* The court's desktop database (Kelu) as this product writes it: the field lists the
   court fills (read only) and the annex tables the imports replace per bimester
   (per month for Annex 03). An SQLite stand-in for the court's Access file; columns
   are written by name, so their order and any further columns are the court's. */

CREATE TABLE tabanexo03campos (
    campo       VARCHAR(10) NOT NULL PRIMARY KEY,
    ESFERA      CHAR(1) NOT NULL,
    descricao   VARCHAR(255)
);

CREATE TABLE tabanexo03movimento (
    campo       VARCHAR(10) NOT NULL,
    anomes      VARCHAR(6) NOT NULL,
    valor       NUMERIC,
    CONSTRAINT pk_tabanexo03movimento PRIMARY KEY (anomes, campo)
);

CREATE TABLE tabanexo05campos (campo INTEGER NOT NULL PRIMARY KEY, descricao VARCHAR(255));
CREATE TABLE tabanexo06campos (campo INTEGER NOT NULL PRIMARY KEY, descricao VARCHAR(255));
CREATE TABLE tabanexo12campos (campo INTEGER NOT NULL PRIMARY KEY, descricao VARCHAR(255));
CREATE TABLE tabanexo15campos (campo INTEGER NOT NULL PRIMARY KEY, descricao VARCHAR(255));
CREATE TABLE tabanexo16campos (campo INTEGER NOT NULL PRIMARY KEY, descricao VARCHAR(255));

CREATE TABLE TABANEXO11MUNCAMPOS (
    Campo         INTEGER NOT NULL PRIMARY KEY,
    TipoMovimento INTEGER,
    Descricao     VARCHAR(255),
    Grupo         BOOLEAN,
    Ordem         INTEGER
);

CREATE TABLE TABANEXO05MOVIMENTO (
    BimReferencia      VARCHAR(6) NOT NULL,
    campo              INTEGER NOT NULL,
    em31dezanoanterior NUMERIC,
    bimanterior        NUMERIC,
    bimatual           NUMERIC,
    CONSTRAINT pk_tabanexo05movimento PRIMARY KEY (BimReferencia, campo)
);

CREATE TABLE TABANEXO06MOVIMENTO (
    BimReferencia         VARCHAR(6) NOT NULL,
    campo                 INTEGER NOT NULL,
    atualizada            NUMERIC,
    nobimestre            NUMERIC,
    atebimanoatual        NUMERIC,
    atebimanoatualrpnp    NUMERIC,
    atebimanoanterior     NUMERIC,
    atebimanoanteriorrpnp NUMERIC,
    CONSTRAINT pk_tabanexo06movimento PRIMARY KEY (BimReferencia, campo)
);

CREATE TABLE TABANEXO07MOVIMENTO (
    BimReferencia         VARCHAR(6) NOT NULL,
    SEQ                   INTEGER NOT NULL,
    codigo_poder          VARCHAR(1),
    orgao                 VARCHAR(255),
    RPPInscritosExercAnt  NUMERIC,
    RPPInscritosExercRef  NUMERIC,
    RPPCancelados         NUMERIC,
    RPPPagos              NUMERIC,
    RPPAPagar             NUMERIC,
    RPNPInscritosExercAnt NUMERIC,
    RPNPInscritos         NUMERIC,
    RPNPCancelados        NUMERIC,
    RPNPPagos             NUMERIC,
    RPNPAPagar            NUMERIC,
    CONSTRAINT pk_tabanexo07movimento PRIMARY KEY (BimReferencia, SEQ)
);

CREATE TABLE TABANEXO11MOVIMENTO (
    BimReferencia VARCHAR(6) NOT NULL,
    Campo         INTEGER NOT NULL,
    Inicial       DECIMAL(19,4),
    Atualizada    DECIMAL(19,4),
    NoBimestre    DECIMAL(19,4),
    ateoBimestre  DECIMAL(19,4),
    RPNP          DECIMAL(19,4),
    Percentual    DECIMAL(19,4),
    CONSTRAINT pk_tabanexo11movimento PRIMARY KEY (BimReferencia, Campo)
);

CREATE TABLE TABANEXO12MOVIMENTO (
    BimReferencia VARCHAR(6) NOT NULL,
    campo         INTEGER NOT NULL,
    inicial       NUMERIC,
    previsao      NUMERIC,
    ateobimestre  NUMERIC,
    rpnp          NUMERIC,
    porcentagem   NUMERIC,
    CONSTRAINT pk_tabanexo12movimento PRIMARY KEY (BimReferencia, campo)
);

CREATE TABLE TABANEXO15MOVIMENTO (
    BimReferencia VARCHAR(6) NOT NULL,
    CAMPO         INTEGER NOT NULL,
    ult12mes      NUMERIC,
    restosaPagar  NUMERIC,
    CONSTRAINT pk_tabanexo15movimento PRIMARY KEY (BimReferencia, CAMPO)
);

CREATE TABLE TABANEXO16MOVIMENTO (
    BimReferencia VARCHAR(6) NOT NULL,
    campo         INTEGER NOT NULL,
    SaldoExercAnt NUMERIC,
    SaldoAte1Quad NUMERIC,
    SaldoAte2Quad NUMERIC,
    CONSTRAINT pk_tabanexo16movimento PRIMARY KEY (BimReferencia, campo)
);

CREATE TABLE TABANEXO26EXTRATOS (
    idConta         INTEGER NOT NULL,
    BimReferencia   VARCHAR(6) NOT NULL,
    Banco           VARCHAR(3),
    Agencia         VARCHAR(50),
    Conta_Corrente  VARCHAR(50),
    Descricao_Conta VARCHAR(50),
    Titular_Conta   VARCHAR(255),
    CONSTRAINT pk_tabanexo26extratos PRIMARY KEY (BimReferencia, idConta)
);

/* The court's field lists. */

INSERT INTO tabanexo03campos (campo, ESFERA, descricao) VALUES
    ('1', 'M', 'RECEITAS CORRENTES'),
    ('11', 'M', 'Receita Tributária'),
    ('116', 'M', 'IPTU'),
    ('117', 'M', 'ISS'),
    ('118', 'M', 'ITBI'),
    ('119', 'M', 'IRRF'),
    ('1191', 'M', 'Outras Receitas Tributárias'),
    ('12', 'M', 'Receita de Contribuições'),
    ('13', 'M', 'Receita Patrimonial'),
    ('14', 'M', 'Receita Agropecuária'),
    ('15', 'M', 'Receita Industrial'),
    ('16', 'M', 'Receita de Serviços'),
    ('17', 'M', 'Transferências Correntes'),
    ('1706', 'M', 'Cota-Parte do FPM'),
    ('1707', 'M', 'Cota-Parte do ICMS'),
    ('1708', 'M', 'Cota-Parte do IPVA'),
    ('1709', 'M', 'Cota-Parte do ITR'),
    ('1710', 'M', 'Transferências da LC 87/1996'),
    ('1711', 'M', 'Transferências da LC 61/1989'),
    ('1712', 'M', 'Transferências do FUNDEB'),
    ('1713', 'M', 'Outras Transferências Correntes'),
    ('18', 'M', 'Outras Receitas Correntes'),
    ('2', 'M', 'DEDUÇÕES'),
    ('22', 'M', 'Contrib. do Servidor para o Plano de Previdência'),
    ('24', 'M', 'Compensação Financ. entre Regimes Previd.'),
    ('25', 'M', 'Dedução de Receita para Formação do FUNDEB'),
    ('26', 'M', 'Outras Deduções'),
    ('3', 'M', 'RECEITA CORRENTE LÍQUIDA'),
    ('27', 'E', 'Transferências Constitucionais e Legais (Estado)'),
    ('28', 'E', 'Contrib. para o PASEP (Estado)');

WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 24)
INSERT INTO tabanexo05campos (campo, descricao) SELECT x, 'Linha ' || x || ' do Resultado Nominal' FROM n;

WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 45)
INSERT INTO tabanexo06campos (campo, descricao) SELECT x, 'Linha ' || x || ' do Resultado Primário' FROM n;

WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 18)
INSERT INTO tabanexo12campos (campo, descricao) SELECT x, 'Linha ' || x || ' das Despesas com Saúde' FROM n;

WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 20)
INSERT INTO tabanexo15campos (campo, descricao) SELECT x, 'Linha ' || x || ' da Despesa com Pessoal' FROM n;

WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 39)
INSERT INTO tabanexo16campos (campo, descricao) SELECT x, 'Linha ' || x || ' da Dívida Consolidada' FROM n;

WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 40)
INSERT INTO TABANEXO11MUNCAMPOS (Campo, TipoMovimento, Descricao, Grupo, Ordem)
SELECT x, CASE WHEN x <= 20 THEN 1 ELSE 2 END, 'Linha ' || x || ' da Manutenção do Ensino',
       CASE WHEN x IN (1, 21) THEN 1 ELSE 0 END, x FROM n;
