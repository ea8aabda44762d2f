<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>cli</name>
    <message>
        <source>unknown option %1</source>
        <translation>未知选项 %1</translation>
    </message>
    <message>
        <source>unknown option --%1</source>
        <translation>未知选项 --%1</translation>
    </message>
    <message>
        <source>--%1 is given twice</source>
        <translation>--%1 给了两次</translation>
    </message>
    <message>
        <source>--%1 needs a value: --%1 %2</source>
        <translation>--%1 需要一个值：--%1 %2</translation>
    </message>
    <message>
        <source>--%1 takes no value</source>
        <translation>--%1 不带值</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; logger-tool --help lists the commands</source>
        <translation>未知命令“%1”；logger-tool --help 列出所有命令</translation>
    </message>
    <message>
        <source>%1 does not take --%2</source>
        <translation>%1 不接受 --%2</translation>
    </message>
    <message>
        <source>%1 takes no argument &quot;%2&quot;</source>
        <translation>%1 不接受参数“%2”</translation>
    </message>
    <message>
        <source>points</source>
        <translation>测点数</translation>
    </message>
    <message>
        <source>clock</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>%1 (computer %2, drift %3 s)</source>
        <translation>%1（电脑 %2，偏差 %3 秒）</translation>
    </message>
    <message>
        <source>no date</source>
        <translation>无日期</translation>
    </message>
    <message>
        <source>records</source>
        <translation>记录条数</translation>
    </message>
    <message>
        <source>pointer</source>
        <translation>指针</translation>
    </message>
    <message>
        <source>blocks</source>
        <translation>块数</translation>
    </message>
    <message>
        <source>station %1
</source>
        <translation>站号 %1
</translation>
    </message>
    <message>
        <source>ITEM</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>N</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>寄存器</translation>
    </message>
    <message>
        <source>PARAMETER</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>STATION</source>
        <translation>站号</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>BEFORE</source>
        <translation>原值</translation>
    </message>
    <message>
        <source>WRITTEN</source>
        <translation>写入值</translation>
    </message>
    <message>
        <source>READ BACK</source>
        <translation>读回值</translation>
    </message>
    <message>
        <source>SET</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>%1 needs a subcommand; logger-tool %1 --help lists them</source>
        <translation>%1 需要子命令；logger-tool %1 --help 列出它们</translation>
    </message>
    <message>
        <source>no command given; logger-tool --help lists the commands</source>
        <translation>没有给出命令；logger-tool --help 列出所有命令</translation>
    </message>
    <message>
        <source>station %1: %2 went away</source>
        <translation>站号 %1：%2 已断开</translation>
    </message>
    <message>
        <source>%1 went away; the stations after it were not asked</source>
        <translation>%1 已断开；其后的站未询问</translation>
    </message>
    <message>
        <source>stopped before the end</source>
        <translation>未完成即停止</translation>
    </message>
    <message>
        <source>station %1: %2</source>
        <translation>站号 %1：%2</translation>
    </message>
    <message>
        <source>nothing imported: %1 holds what no download could make: %2</source>
        <translation>未导入任何数据：%1 含有任何下载都不会产生的内容：%2</translation>
    </message>
    <message>
        <source>report: each report written is recorded in the audit trail of %1, and %2; run it as %3 (archive export, stats, sensors and verify only read). Nothing was written</source>
        <translation>report：写出的每份报告都记入 %1 的审计记录，而%2；请以%3运行（archive export、stats、sensors 和 verify 只读取）。未写入任何内容</translation>
    </message>
    <message>
        <source>this role may only read it</source>
        <translation>此角色只能读取它</translation>
    </message>
    <message>
        <source>it or its folder may only be read</source>
        <translation>它或其文件夹只能读取</translation>
    </message>
    <message>
        <source>a role that may also write there</source>
        <translation>也可写入该处的角色</translation>
    </message>
    <message>
        <source>a user who may write it</source>
        <translation>可写入它的用户</translation>
    </message>
    <message>
        <source>%1. Nothing was sent.</source>
        <translation>%1。未发送任何数据。</translation>
    </message>
</context>
<context>
    <name>cli::AlarmAck</name>
    <message>
        <source>--sign: the archive %1 has no accounts to sign with</source>
        <translation>--sign：存档 %1 没有账户，无法签名</translation>
    </message>
    <message>
        <source>alarm %1 is acknowledged, but its signature could not be kept: %2</source>
        <translation>报警 %1 已确认，但其签名未能存入：%2</translation>
    </message>
    <message>
        <source>signed by %1 (%2) at %3: %4
</source>
        <translation>由 %1（%2）于 %3 签名：%4
</translation>
    </message>
</context>
<context>
    <name>cli::AlarmOptions</name>
    <message>
        <source>--sign %1: the meaning is one of %2</source>
        <translation>--sign %1：含义须为 %2 之一</translation>
    </message>
</context>
<context>
    <name>cli::LoginSettings</name>
    <message>
        <source>--%1 %2: a whole number from %3 to %4</source>
        <translation>--%1 %2：须为 %3 到 %4 的整数</translation>
    </message>
    <message>
        <source>%1: %2 (the default holds)</source>
        <translation>%1：%2（按默认值）</translation>
    </message>
</context>
<context>
    <name>cli::Monitor</name>
    <message>
        <source>the monitor&apos;s login cannot be checked: %1</source>
        <translation>无法核对监控服务的登录：%1</translation>
    </message>
    <message>
        <source>the accounts of %1 cannot be read: %2</source>
        <translation>无法读取 %1 的账户：%2</translation>
    </message>
    <message>
        <source>%1: monitor/account %2: the archive %3 has no accounts; leave it out</source>
        <translation>%1：monitor/account %2：存档 %3 没有账户，请删去此项</translation>
    </message>
    <message>
        <source>the archive %1 has accounts: name the monitor&apos;s account in %2 (monitor/account and monitor/password_file); nothing was started</source>
        <translation>存档 %1 已启用账户：请在 %2 中指定监控服务的账户（monitor/account 与 monitor/password_file）；未启动任何内容</translation>
    </message>
    <message>
        <source>monitor/account %1: %2; nothing was started</source>
        <translation>monitor/account %1：%2；未启动任何内容</translation>
    </message>
    <message>
        <source>monitor/account %1 (%2) may not %3</source>
        <translation>monitor/account %1（%2）无权 %3</translation>
    </message>
</context>
<context>
    <name>cli::Options</name>
    <message>
        <source>report sign: FILE needs the report&apos;s file</source>
        <translation>report sign：FILE 须为报告文件</translation>
    </message>
    <message>
        <source>--meaning %1: the meaning is one of %2</source>
        <translation>--meaning %1：含义须为 %2 之一</translation>
    </message>
</context>
<context>
    <name>cli::ReportSign</name>
    <message>
        <source>report sign: the archive %1 has no accounts to sign with</source>
        <translation>report sign：存档 %1 没有账户，无法签名</translation>
    </message>
    <message>
        <source>%1: no report export in %2 recorded these bytes: the file was changed after it was written, or not written there</source>
        <translation>%1：%2 中没有导出报告记录过这些字节：文件在写出后被改动过，或并非在此写出</translation>
    </message>
    <message>
        <source>%1 signed by %2 (%3) at %4: %5
</source>
        <translation>%1 由 %2（%3）于 %4 签名：%5
</translation>
    </message>
</context>
<context>
    <name>cli::Session</name>
    <message>
        <source>the archive&apos;s accounts cannot be checked (%1), and %2 notes that this installation has accounts: nothing is done without a login</source>
        <translation>无法核对存档的账户（%1），而 %2 记下本机已启用账户：未登录不执行任何操作</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2): while the archive cannot be reached, its accounts will not be known</source>
        <translation>%1 无法写入（%2）：存档无法连接时将无法得知其账户</translation>
    </message>
</context>
</TS>
