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
        <source>unknown command "%1"; logger-tool --help lists the commands</source>
        <translation>未知命令“%1”；logger-tool --help 列出所有命令</translation>
    </message>
    <message>
        <source>%1 does not take --%2</source>
        <translation>%1 不接受 --%2</translation>
    </message>
    <message>
        <source>%1 takes no argument "%2"</source>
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
</TS>
